-- The expression panel: the expressions heroes can show in battle, in a grid; the
-- close button or a tap beside the window closes it. The window grows in and shrinks
-- away; the panel's script fills the grid from the expression table.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites

local function scale(from, to, length)
  return kit.scaleCurves("Window", { { 0, from }, { length, to } })
end

local animator = {
  default = "Shown",
  triggers = { "in", "out" },
  clips = {
    { name = "Shown", length = 0.1, curves = scale(1, 1, 0.1) },
    { name = "In", length = 0.2, curves = scale(0.8, 1, 0.2) },
    { name = "Out", length = 0.2, curves = scale(1, 0.6, 0.2) },
  },
  transitions = {
    { from = "*", to = "In", trigger = "in" },
    { from = "*", to = "Out", trigger = "out" },
  },
}

local item = {
  name = "ImageItem",
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 170, 170 }),
  image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
  components = { { type = "UIExpressionImgItem" } },
  children = { { name = "Image", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 150, 150 }),
    image = { color = "#ffffff", raycast = false } } },
}

local panel = kit.popup({
  name = "ExpressionView",
  title = "Expressions",
  width = 940,
  height = 1100,
  order = 330,
  children = {
    kit.label({ name = "Note", text = "", size = font.small, color = palette.inkSoft, wrap = true,
      rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 820, 90 }, { 0.5, 1 }) }),
    { name = "Images", rect = kit.rect({ 0.5, 1 }, { 0, -230 }, { 820, 800 }, { 0.5, 1 }),
      layout = { kind = "grid", cellSize = { 170, 170 }, spacing = { 46, 36 }, columns = 4 } },
    kit.closeButton(24),
    { name = "Templates", active = false, rect = kit.rect(), children = { item } },
  },
})
-- A tap on the dimmed screen beside the window closes the panel too.
panel.button = { normalColor = "#ffffff", pressedColor = "#ffffff" }
panel.animator = animator
panel.components = kit.scripted("UIExpView", "Game/Home/ExpressionView", { _hideMainUI = true })
return panel
