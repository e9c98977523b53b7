-- The full-screen loading overlay: the screen dims under a spinning star and a line
-- of text while a scene or a download gets ready.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

return {
  name = "LoadingView",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 500 },
  image = { color = palette.dim },
  children = {
    kit.picture({ name = "Star", sprite = theme.sprites.star,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 60 }, { 180, 180 }) }),
    kit.label({ name = "Text", text = "Loading…", size = font.heading, bold = true, color = palette.onColor,
      outline = 4, outlineColor = palette.night, rect = kit.rect({ 0.5, 0.5 }, { 0, -90 }, { 800, 90 }) }),
  },
}
