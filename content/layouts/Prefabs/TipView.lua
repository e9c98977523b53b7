-- The common tip: a small window with a message and one button that closes it, or
-- two when a choice is asked (the right one starts hidden). The button row keeps
-- whichever buttons show centred; the script fills the texts and runs the presses.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local rightButton = kit.hidden(kit.button({ name = "RightButton", text = "", color = palette.secondary,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 320, 110 }) }))

local tip = kit.popup({
  name = "TipView",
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
      layout = { kind = "horizontal", spacing = spacing.m, align = "center", controlWidth = false,
        controlHeight = false, expandWidth = false, expandHeight = false },
      children = {
        kit.button({ name = "ConfirmButton", text = "OK", color = palette.primary,
          rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 320, 110 }) }),
        rightButton,
      },
    },
  },
})
tip.components = kit.scripted("UICommonTipView", "Game/UI/CommonTipView")
return tip
