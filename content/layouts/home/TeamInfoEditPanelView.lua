-- The team editor: the team's name over its emblem, description and type, and Save.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local popup = kit.popup({
  name = "TeamInfoEditPanelView",
  title = "Edit team",
  width = 900,
  height = 1000,
  order = 420,
  children = {
    kit.label({ name = "Name", text = "", size = font.heading, bold = true, rich = false, wrap = false,
      overflow = "truncate", rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 800, 70 }, { 0.5, 1 }) }),
    kit.iconButton({ name = "IconButton", sprite = { address = "art/teams/flag1.svg", size = { 256, 256 } },
      rect = kit.rect({ 0.5, 1 }, { 0, -210 }, { 180, 180 }, { 0.5, 1 }) }),
    kit.field({ name = "DescInput", placeholder = "What is your team about?", limit = 60,
      rect = kit.rect({ 0.5, 1 }, { 0, -420 }, { 820, 110 }, { 0.5, 1 }) }),
    kit.button({ name = "TypeButton", text = "Open to all", color = palette.secondary,
      rect = kit.rect({ 0.5, 1 }, { 0, -560 }, { 440, 110 }, { 0.5, 1 }) }),
    kit.label({ name = "Note", text = "", size = font.small, color = palette.danger,
      rect = kit.rect({ 0.5, 0 }, { 0, 180 }, { 800, 50 }, { 0.5, 0 }) }),
    kit.button({ name = "SaveButton", text = "Save", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 360, 120 }, { 0.5, 0 }) }),
    kit.closeButton(),
  },
})
popup.components = kit.scripted("UITeamInfoEditView", "Game/Team/TeamEditor",
  { _hideMainUI = true, _closeString = "TeamsClose", _openString = "TeamsOpen" })
return popup
