-- The server-down notice: the game's server cannot be reached (or is being updated),
-- a line counts the seconds to the next try, and "Try now" tries at once. The start-up
-- script chooses the message, fills the seconds and runs the tries.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local notice = kit.popup({
  name = "ServerDownView",
  title = "Server unavailable",
  width = 820,
  height = 640,
  order = 470,
  children = {
    kit.label({ name = "Content", text = "The game's server cannot be reached right now.", size = font.body,
      color = palette.ink, wrap = true, rect = kit.rect({ 0.5, 0.5 }, { 0, 70 }, { 720, 220 }) }),
    -- The script shows this text in place of the one above while the server is updated.
    kit.hidden(kit.label({ name = "Updating", text = "The game's server is being updated.", size = font.body,
      color = palette.ink, wrap = true, rect = kit.rect({ 0.5, 0.5 }, { 0, 70 }, { 720, 220 }) })),
    -- Its text, in the player's language, is the script's format for the seconds left.
    kit.label({ name = "Seconds", text = "Next try in {0} s", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 0.5 }, { 0, -90 }, { 720, 60 }) }),
    kit.button({ name = "TryButton", text = "Try now", color = palette.primary,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 360, 120 }, { 0.5, 0 }) }),
  },
})
notice.components = { { type = "UIServerdownView" } }
return notice
