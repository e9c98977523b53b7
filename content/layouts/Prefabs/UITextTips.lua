-- The text toast: one line on a dark pill near the top of the screen.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

return {
  name = "UITextTips",
  rect = kit.rect({ 0.5, 1 }, { 0, -260 }, { 880, 120 }, { 0.5, 1 }),
  canvas = { sortingOrder = 600 },
  components = { { type = "UITextTips" } },
  children = {
    kit.panel({ name = "Pill", rect = kit.rect("fill"), color = palette.night }),
    kit.label({ name = "Text", text = "", size = font.body, color = palette.onColor, rect = kit.rect("fill") }),
  },
}
