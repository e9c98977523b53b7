-- The update prompt, shown at start-up when the server offers a newer app version:
-- "Update" opens the game's page in the store, "Later" closes the prompt and the game
-- goes on. The window pops in ("Default") and shrinks away ("Close").
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local prompt = kit.popup({
  name = "UpgradeView",
  title = "New version",
  width = 800,
  height = 560,
  order = 460,
  children = {
    kit.label({ name = "Message", text = "A new version of the game is waiting in the store.",
      size = font.body, color = palette.ink, wrap = true,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 30 }, { 700, 220 }) }),
    kit.button({ name = "LaterButton", text = "Later", color = palette.secondary,
      rect = kit.rect({ 0.5, 0 }, { -200, spacing.l }, { 340, 110 }, { 0.5, 0 }) }),
    kit.button({ name = "UpdateButton", text = "Update", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 200, spacing.l }, { 340, 110 }, { 0.5, 0 }) }),
  },
})
prompt.clips = {
  kit.scaleClip("Default", 0.25, "Window", { { 0, 0.7 }, { 0.25, 1 } }),
  kit.scaleClip("Close", 0.4, "Window", { { 0, 1 }, { 0.4, 0 } }),
}
prompt.components = { { type = "UIVersionView" } }
return prompt
