-- The emblem chooser: every team emblem in a grid; a tap picks it and closes.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, spacing = theme.palette, theme.spacing

local COUNT = 12

local cells = {}
for i = 1, COUNT do
  cells[i] = {
    name = "Icon" .. i,
    rect = kit.rect({ 0, 1 }, { 0, 0 }, { 170, 170 }, { 0, 1 }),
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt },
    button = { normalColor = "#ffffff", pressedColor = "#d0d4ee" },
    components = { { type = "UITeamIconIteamView" } },
    children = {
      kit.picture({ name = "Icon", sprite = { address = "art/teams/flag" .. i .. ".svg", size = { 256, 256 } },
        rect = kit.rect("fill", { 0, 0 }, { -24, -24 }) }),
    },
  }
end

local popup = kit.popup({
  name = "TeamIconChoosePanelView",
  title = "Pick an emblem",
  width = 900,
  height = 900,
  order = 440,
  children = {
    {
      name = "Grid",
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 760, 680 }, { 0.5, 0 }),
      layout = { kind = "grid", cellSize = { 170, 170 }, spacing = { 26, 26 } },
      children = cells,
    },
    kit.closeButton(),
  },
})
popup.components = kit.scripted("UITeamIconChoosePanelView", "Game/Team/TeamIconChooser")
return popup
