-- The quit dialog: leave the game, or stay (the stay button and the close cross).
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local dialog = kit.popup({
  name = "QuitView",
  title = "Leave the game?",
  width = 820,
  height = 560,
  order = 420,
  children = {
    kit.label({ name = "Message", text = "Your heroes will be waiting for you.", size = font.body,
      color = palette.inkSoft, rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, { 700, 140 }) }),
    {
      name = "Buttons",
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 740, 120 }, { 0.5, 0 }),
      children = {
        kit.button({ name = "StayButton", text = "Stay", color = palette.success,
          rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 340, 116 }, { 0, 0.5 }) }),
        kit.button({ name = "QuitButton", text = "Quit", color = palette.danger,
          rect = kit.rect({ 1, 0.5 }, { 0, 0 }, { 340, 116 }, { 1, 0.5 }) }),
      },
    },
    kit.closeButton(),
  },
})
dialog.components = { { type = "QuitView" } }
return dialog
