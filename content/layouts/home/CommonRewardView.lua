-- The common reward popup: the title of a reward the server kept waiting for the
-- player, its goods in a row, and the button that collects them. Its script shows one
-- waiting reward after another and closes after the last.
local kit = require("layouts.kit")
local prizeViews = require("layouts.rewards.prize_views")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites

return kit.dialog({
  name = "CommonRewardView",
  script = "Game/Home/CommonReward",
  width = 900,
  height = 820,
  children = {
    {
      name = "Ribbon",
      rect = kit.rect({ 0.5, 1 }, { 0, 40 }, { 720, 120 }, { 0.5, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.gold },
      children = {
        kit.label({ name = "Title", text = "A gift for you", size = font.heading, bold = true,
          color = palette.onColor, outline = 3, outlineColor = palette.shadow,
          rect = kit.rect("fill", { 0, 4 }, { -40, 0 }) }),
      },
    },
    kit.label({ name = "Glyph", text = "🎁", size = 110,
      rect = kit.rect({ 0.5, 1 }, { 0, -110 }, { 200, 150 }, { 0.5, 1 }) }),
    { name = "List", rect = kit.rect({ 0.5, 0.5 }, { 0, -10 }, { 780, 220 }),
      image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
      layout = { kind = "horizontal", spacing = 24, align = "center", expandWidth = false,
        expandHeight = false } },
    kit.button({ name = "Collect", text = "Collect", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 0, 60 }, { 460, 130 }, { 0.5, 0 }) }),
    { name = "Templates", active = false, rect = kit.rect("fill"), children = { prizeViews.reward("Reward", 170) } },
  },
})
