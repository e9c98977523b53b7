-- The built-in tip: the window tips fall back to when no tip layout is configured.
-- One button; pressing it closes the tip for good.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local tip = kit.popup({
  name = "MonoTipView",
  title = "Notice",
  width = 800,
  height = 560,
  -- Above the wait overlay and the loading overlay (450, 500): a tip that opens while
  -- a request waits, as the weak-signal tip does, can be answered.
  order = 510,
  children = {
    kit.label({ name = "Message", text = "", size = font.body, color = palette.ink, wrap = true,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 30 }, { 700, 220 }) }),
    {
      name = "Buttons",
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 720, 110 }, { 0.5, 0 }),
      children = {
        kit.button({ name = "ConfirmButton", text = "OK", color = palette.primary,
          rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 320, 110 }) }),
      },
    },
  },
})
tip.components = { { type = "UIMonoTipView" } }
return tip
