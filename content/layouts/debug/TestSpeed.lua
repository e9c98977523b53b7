-- The drop-motion test scene: two balls, drawn as board pieces, that follow polylines
-- with the falling items' accelerating motion, and the buttons that start, redirect and
-- stop them. The balls move in board units about the panel's centre (a piece's size is
-- about one), over a floor of stripes that scrolls on its own.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local function ball(name, piece)
  return kit.icon({ name = name, sprite = { address = "board/" .. piece .. ".svg", size = { 136, 136 } },
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 110, 110 }) })
end

local BUTTONS = { { "StartMoving", "Start", palette.success }, { "ChangeMoving", "Redirect", palette.secondary },
  { "StopMoving", "Stop", palette.danger } }
local buttons = {}
for i, b in ipairs(BUTTONS) do
  buttons[i] = kit.button({ name = b[1], text = b[2], size = font.small, color = b[3],
    rect = kit.rect({ 0.5, 0.5 }, { (i - 2) * 330, 0 }, { 300, 110 }) })
end

return {
  name = "TestSpeed",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 5050 },
  image = { color = "#160f3df0", raycast = true },  -- nearly opaque: the balls read against it
  components = { { type = "TestSpeed" } },
  children = {
    kit.label({ name = "Title", text = "Drop motion", size = font.title, bold = true, color = palette.gold,
      outline = 5, outlineColor = palette.night, rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 1000, 120 }, { 0.5, 1 }) }),
    kit.label({ name = "Hint", size = font.small, color = palette.onColor,
      text = "The speed grows by 30 units a second, up to 100",
      rect = kit.rect({ 0.5, 1 }, { 0, -240 }, { 1000, 60 }, { 0.5, 1 }) }),
    { name = "Floor", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 1400, 1400 }),
      image = { sprite = { address = "art/ui/stripes.svg", size = { 256, 256 } }, type = "tiled", color = "#ffffff",
        raycast = false },
      components = { { type = "TileMovement", xSpeed = 0.4, ySpeed = 0 } } },
    ball("Ball0", "NormalColor_Color1"),
    ball("Ball1", "NormalColor_Color3"),
    { name = "Buttons", rect = kit.rect({ 0.5, 0 }, { 0, 200 }, { 1000, 130 }, { 0.5, 0 }), children = buttons },
    kit.button({ name = "Close", text = "Close", color = palette.inkSoft,
      rect = kit.rect({ 1, 1 }, { -spacing.l, -spacing.l }, { 220, 100 }, { 1, 1 }) }),
  },
}
