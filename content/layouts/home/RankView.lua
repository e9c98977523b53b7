-- The ranking screen: three tabs (all players, the player's region, teams) over
-- their leaderboard pages, and the cross that closes it.
local kit = require("layouts.kit")
local parts = require("layouts.rank.rank_parts")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local window = kit.panel({
  name = "Window",
  rect = kit.rect({ 0.5, 0.5 }, { 0, -20 }, { 1000, 1720 }),
  children = {
    kit.label({ name = "Title", text = "Rankings", size = font.heading, bold = true,
      rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { 800, 80 }, { 0.5, 1 }) }),
    {
      name = "Tabs",
      rect = kit.rect({ 0.5, 1 }, { 0, -140 }, { 900, 104 }, { 0.5, 1 }),
      children = {
        parts.tab("GlobalTab", "World", 0),
        parts.tab("CountryTab", "Region", 0.5),
        parts.tab("TeamTab", "Teams", 1),
      },
    },
    {
      name = "Pages",
      rect = kit.rect("fill", { 0, -140 }, { -2 * spacing.m, -300 }),
      children = {
        parts.page("GlobalPage", "UIRankGlobalPage", "Game/Rank/RankGlobalPage", "No players yet"),
        parts.page("CountryPage", "UIRankCountryPage", "Game/Rank/RankCountryPage", "No players here yet"),
        parts.page("TeamPage", "UIRankTeamPage", "Game/Rank/RankTeamPage", "No teams yet: found the first!"),
      },
    },
    kit.iconButton({ name = "BackButton", sprite = theme.homeArt("close", 96),
      rect = kit.rect({ 1, 1 }, { 24, 24 }, { 96, 96 }, { 1, 1 }) }),
  },
})

return {
  name = "RankView",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 330 },
  image = { color = palette.dim },
  components = kit.scripted("UIRankView", "Game/Rank/RankView", { _hideMainUI = true }),
  children = { window },
}
