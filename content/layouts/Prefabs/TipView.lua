-- The common tip: a small window with a message and one button that closes it.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

return kit.popup({
  name = "TipView",
  title = "Notice",
  width = 800,
  height = 520,
  order = 400,
  children = {
    kit.label({ name = "Message", text = "", size = font.body, color = palette.ink, wrap = true,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 20 }, { 700, 200 }) }),
    kit.button({ name = "ConfirmButton", text = "OK", color = palette.primary,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 320, 110 }, { 0.5, 0 }) }),
  },
})
