-- The community popup: the game's page and the players' group, and the cross.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local popup = kit.popup({
  name = "OfficialCommunityView",
  title = "Community",
  width = 820,
  height = 720,
  order = 430,
  children = {
    kit.label({ name = "Message", text = "News, tips and other players: join us!", size = font.body,
      color = palette.inkSoft, rect = kit.rect({ 0.5, 1 }, { 0, -150 }, { 700, 120 }, { 0.5, 1 }) }),
    kit.button({ name = "HomepageButton", text = "Our page", color = palette.secondary,
      rect = kit.rect({ 0.5, 0 }, { 0, 210 }, { 520, 120 }, { 0.5, 0 }) }),
    kit.button({ name = "GroupButton", text = "Players' group", color = palette.gem,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l + 20 }, { 520, 120 }, { 0.5, 0 }) }),
    kit.closeButton(),
  },
})
popup.components = kit.scripted("UIOfficailCommunityView", "Game/Profile/Community", { _hideMainUI = true })
return popup
