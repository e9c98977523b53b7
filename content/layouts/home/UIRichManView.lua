-- The rich man: the tickets collected, the prizes on offer, the time left and the
-- claim, open once the activity has ended. On a claim the tickets fly to the prizes,
-- which then list what the server granted before it flies home.
local kit = require("layouts.kit")
local prizeViews = require("layouts.rewards.prize_views")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites

local WIDTH, HEIGHT = 920, 1200

local function clip(name, length, curves)
  return { name = name, length = length, wrap = "once", curves = curves or {} }
end

local function pulse(path, peak)
  return kit.scaleCurves(path, { { 0, 1 }, { 0.15, peak }, { 0.3, 1 } })
end

local ticket = {
  name = "Ticket",
  active = false,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 96, 96 }),
  children = { kit.label({ name = "Glyph", text = "🎟", size = 72 }) },
}

local dialog = kit.popup({
  name = "UIRichManView",
  title = "Rich Man",
  width = WIDTH,
  height = HEIGHT,
  order = 380,
  children = {
    kit.label({ name = "EndTime", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 820, 50 }, { 0.5, 1 }) }),
    {
      name = "Tickets",
      rect = kit.rect({ 0.5, 1 }, { 0, -190 }, { 420, 150 }, { 0.5, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.gold, raycast = false },
      clips = { clip("Default", 0.3, pulse("", 1.08)) },
      children = {
        kit.label({ name = "Glyph", text = "🎟", size = 90,
          rect = kit.rect({ 0, 0.5 }, { 20, 0 }, { 140, 140 }, { 0, 0.5 }) }),
        kit.label({ name = "Value", text = "0", size = font.title, bold = true, color = palette.ink,
          rect = kit.rect({ 1, 0.5 }, { -30, 0 }, { 220, 120 }, { 1, 0.5 }) }),
      },
    },
    kit.label({ name = "Hint", text = "Win battles to collect tickets; claim them when the hunt ends",
      size = font.small, color = palette.ink, rect = kit.rect({ 0.5, 1 }, { 0, -360 }, { 820, 90 }, { 0.5, 1 }) }),
    {
      name = "Prizes",
      rect = kit.rect({ 0.5, 0.5 }, { 0, -80 }, { 820, 300 }),
      image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
      clips = { clip("Default", 0.1), clip("Getting", 0.3, pulse("", 1.06)), clip("Geted", 0.3, pulse("", 1.1)) },
      children = {
        { name = "List", rect = kit.rect("fill"),
          layout = { kind = "horizontal", spacing = 24, align = "center", expandWidth = false,
            expandHeight = false } },
      },
    },
    kit.button({ name = "Claim", text = "Claim", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 0, 60 }, { 460, 130 }, { 0.5, 0 }) }),
    kit.closeButton(),
    { name = "Templates", active = false, rect = kit.rect("fill"),
      children = { prizeViews.reward("Reward", 180), ticket } },
  },
})
dialog.clips = { clip("Close", 0.2) }
dialog.components = { { type = "UIRichManView" } }
return dialog
