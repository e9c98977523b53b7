-- The card picker of a help request: the hero cards the team may be asked for, one
-- cell each (hidden until the server's offer arrives); a tap on a card asks the team.
local kit = require("layouts.kit")
local prizeViews = require("layouts.rewards.prize_views")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local CELLS = 3

local cells = {}
for i = 1, CELLS do cells[i] = prizeViews.reward("Card" .. i, 220) end

local popup = kit.popup({
  name = "UITeamHelpChooseCardView",
  title = "Ask your team for a card",
  width = 900,
  height = 760,
  order = 420,
  children = {
    kit.label({ name = "Note", text = "Team mates can each send you one copy, five at most.", size = font.small,
      color = palette.inkSoft, rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 800, 60 }, { 0.5, 1 }) }),
    -- Shown in the layout so that its cells wake with the popup; the popup hides it
    -- until the offer arrives.
    {
      name = "Cards",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 10 }, { 780, 240 }),
      layout = { kind = "horizontal", spacing = spacing.l, align = "center", expandWidth = false },
      children = cells,
    },
    kit.button({ name = "SelectButton", text = "Not now", color = palette.inkSoft,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 340, 120 }, { 0.5, 0 }) }),
  },
})
popup.components = kit.scripted("UITeamHelpChooseCardView", "Game/Team/TeamHelpPick", { _hideMainUI = true })
return popup
