-- The on-fire video reward: the rewards one watched advert brings, how many watches
-- are left today (or the time until tomorrow's), the watch button and the close.
local kit = require("layouts.kit")
local prizeViews = require("layouts.rewards.prize_views")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites

local dialog = kit.popup({
  name = "OnfireRewardView",
  title = "Free Fire",
  width = 880,
  height = 900,
  order = 380,
  children = {
    kit.label({ name = "Glyph", text = "🔥", size = 120,
      rect = kit.rect({ 0.5, 1 }, { 0, -110 }, { 200, 160 }, { 0.5, 1 }) }),
    kit.label({ name = "Hint", text = "Watch a video to light the fire", size = font.small, color = palette.ink,
      rect = kit.rect({ 0.5, 1 }, { 0, -280 }, { 780, 50 }, { 0.5, 1 }) }),
    { name = "List", rect = kit.rect({ 0.5, 0.5 }, { 0, -20 }, { 760, 220 }),
      image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
      layout = { kind = "horizontal", spacing = 24, align = "center", expandWidth = false,
        expandHeight = false } },
    kit.label({ name = "Time", text = "", size = font.small, bold = true, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 0 }, { 0, 210 }, { 780, 50 }, { 0.5, 0 }) }),
    kit.button({ name = "Watch", text = "▶ Watch", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 0, 60 }, { 460, 130 }, { 0.5, 0 }) }),
    kit.closeButton(),
    { name = "Templates", active = false, rect = kit.rect("fill"), children = { prizeViews.reward("Reward", 170) } },
  },
})
dialog.components = kit.scripted("UIOnfireVidoeRewardView", "Game/Season/OnfireReward")
return dialog
