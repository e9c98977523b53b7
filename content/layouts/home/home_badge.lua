-- The round glossy buttons of the home page's side columns: a coloured disc with a
-- glyph, its caption under it and a hidden red badge; `extra` adds parts.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, sprites = theme.palette, theme.sprites

local SIZE = 132

local function badge(name, glyph, color, caption, extra)
  local children = {
    { name = "Disc", rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { SIZE, SIZE }, { 0.5, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = color, raycast = false },
      children = {
        kit.label({ name = "Glyph", text = glyph, size = 72, rect = kit.rect("fill", { 0, 4 }) }),
      } },
    kit.label({ name = "Caption", text = caption, size = 26, bold = true, color = palette.onColor,
      outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 170, 40 }, { 0.5, 0 }) }),
    kit.badge({ pos = { -10, -6 } }),
  }
  for _, child in ipairs(extra or {}) do children[#children + 1] = child end
  return {
    name = name,
    rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 170, SIZE + 44 }, { 0.5, 1 }),
    element = { preferredWidth = 170, preferredHeight = SIZE + 44 },
    image = { color = "#ffffff00" },
    button = { normalColor = "#ffffff", pressedColor = "#d8d8e8" },
    children = children,
  }
end

return setmetatable({ SIZE = SIZE }, { __call = function(_, ...) return badge(...) end })
