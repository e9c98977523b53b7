-- The Tournament tab: the tournament hall. Its card names the running tournament, its
-- time left, ticket and the player's round and opponent, with Join, Play or Collect (a
-- finished bracket's prizes); under it the prizes of the places and the tournament's
-- ranking, each other row with a like; the lock shows until tournaments open. Two
-- buttons open the weekly time rank and the ladder event.
local kit = require("layouts.kit")
local parts = require("layouts.rank.rank_parts")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing
local art = theme.homeArt

local tournament = {}

local WIDTH = 1020

local text = kit.text

local card = kit.panel({
  name = "Card",
  rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { WIDTH, 480 }, { 0.5, 1 }),
  children = {
    kit.icon({ name = "Icon", sprite = art("tab_tournament", 160),
      rect = kit.rect({ 0, 1 }, { spacing.m, -spacing.m }, { 150, 150 }, { 0, 1 }) }),
    text("Name", "Tournament", font.heading, kit.rect({ 0, 1 }, { 190, -24 }, { 560, 70 }, { 0, 1 }),
      { bold = true, align = "left" }),
    text("Window", "", font.small, kit.rect({ 0, 1 }, { 190, -96 }, { 560, 50 }, { 0, 1 }),
      { align = "left", color = palette.inkSoft }),
    text("TimeLeft", "", font.body, kit.rect({ 0, 1 }, { 190, -146 }, { 560, 56 }, { 0, 1 }),
      { align = "left", bold = true, color = palette.secondary }),
    {
      name = "Ticket",
      rect = kit.rect({ 1, 1 }, { -spacing.m, -30 }, { 220, 80 }, { 1, 1 }),
      image = { sprite = theme.sprites.pill, type = "sliced", color = palette.surfaceAlt, raycast = false },
      children = {
        kit.icon({ name = "Coin", sprite = art("coin", 64),
          rect = kit.rect({ 0, 0.5 }, { 14, 0 }, { 60, 60 }, { 0, 0.5 }) }),
        text("Value", "100", font.body, kit.rect("fill", { 30, 2 }, { -80, 0 }), { bold = true }),
      },
    },
    -- Tall enough for the joining note's five lines, which run under the time left.
    text("Standing", "", font.small, kit.rect({ 0, 0 }, { spacing.m, 20 }, { 610, 230 }, { 0, 0 }),
      { align = "left", color = palette.ink }),
    kit.button({ name = "TournamentJoinButton", text = "Join", color = palette.success,
      rect = kit.rect({ 1, 0 }, { -spacing.m, 30 }, { 340, 120 }, { 1, 0 }) }),
    kit.button({ name = "TournamentPlayButton", text = "Play", color = palette.primary, active = false,
      rect = kit.rect({ 1, 0 }, { -spacing.m, 30 }, { 340, 120 }, { 1, 0 }) }),
    kit.button({ name = "TournamentCollectButton", text = "Collect", color = palette.gold, active = false,
      rect = kit.rect({ 1, 0 }, { -spacing.m, 30 }, { 340, 120 }, { 1, 0 }) }),
  },
})

--- The prizes of place `i`: the place and what it wins.
local function prize(i)
  return {
    name = "Prize" .. i,
    active = false,
    rect = kit.rect({ 0, 0.5 }, { spacing.s + (i - 1) * 196, 0 }, { 188, 120 }, { 0, 0.5 }),
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
    children = {
      text("Place", "1", font.body, kit.rect({ 0.5, 1 }, { 0, -8 }, { 180, 50 }, { 0.5, 1 }), { bold = true }),
      text("Goods", "", font.small, kit.rect({ 0.5, 0 }, { 0, 8 }, { 180, 56 }, { 0.5, 0 }),
        { color = palette.inkSoft }),
    },
  }
end

-- The first places' prizes, one cell a place.
local PRIZED_PLACES = 5
local prizeCells = {}
for i = 1, PRIZED_PLACES do prizeCells[i] = prize(i) end

local prizes = kit.panel({
  name = "Prizes",
  rect = kit.rect({ 0.5, 1 }, { 0, -500 }, { WIDTH, 160 }, { 0.5, 1 }),
  children = { { name = "List", rect = kit.inset(spacing.s), children = prizeCells } },
})

--- One ranking row: place, name as typed, points, and a like for another player's row.
local row = {
  name = "RankRow",
  active = false,
  rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, 112 }, { 0.5, 1 }),
  element = { preferredHeight = 112 },
  image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt },
  children = {
    { name = "SelfBg", active = false, rect = kit.rect("fill"),
      image = { sprite = theme.sprites.row, type = "sliced", color = palette.gold, raycast = false } },
    text("Place", "1", font.body, kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 90, 80 }, { 0, 0.5 }), { bold = true }),
    text("Name", "", font.body, kit.rect({ 0, 0.5 }, { 120, 0 }, { 470, 80 }, { 0, 0.5 }),
      { align = "left", rich = false, wrap = false, overflow = "truncate" }),
    kit.icon({ name = "StarIcon", sprite = theme.sprites.star, rect = kit.rect({ 1, 0.5 }, { -330, 0 }, { 56, 56 }) }),
    text("Points", "0", font.body, kit.rect({ 1, 0.5 }, { -200, 0 }, { 90, 80 }, { 1, 0.5 }),
      { bold = true, align = "left" }),
    {
      name = "LikeButton",
      rect = kit.rect({ 1, 0.5 }, { -spacing.s, 0 }, { 170, 88 }, { 1, 0.5 }),
      image = { sprite = theme.sprites.button, type = "sliced", color = palette.secondary },
      button = { normalColor = "#ffffff", pressedColor = "#d0d0d0", disabledColor = "#9a9aaa80" },
      children = { text("Caption", "👍 0", font.small, kit.rect("fill", { 0, 2 }), { bold = true,
        color = palette.onColor }) },
    },
  },
}

local ranking = kit.list({
  name = "Ranking",
  rect = kit.rect("fill", { 0, -270 }, { 0, -820 }),
  items = { row },
})

local lock = kit.panel({
  name = "Lock",
  active = false,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, { 900, 720 }),
  children = {
    kit.icon({ name = "Icon", sprite = art("tab_tournament", 256),
      rect = kit.rect({ 0.5, 1 }, { 0, -60 }, { 240, 240 }, { 0.5, 1 }) }),
    text("Note", "Tournaments open at 500 cups.", font.body, kit.rect({ 0.5, 0 }, { 0, 70 }, { 780, 300 }, { 0.5, 0 }),
      { color = palette.inkSoft }),
  },
})

local links = {
  name = "Links",
  rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { WIDTH, 120 }, { 0.5, 0 }),
  children = {
    kit.button({ name = "TimeRankButton", text = "Weekly rank", color = palette.secondary,
      rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 330, 116 }, { 0, 0.5 }) }),
    kit.button({ name = "RankingsButton", text = "Rankings", color = palette.success,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 330, 116 }, { 0.5, 0.5 }) }),
    kit.button({ name = "PapaLadderButton", text = "Ladder", color = palette.gold,
      rect = kit.rect({ 1, 0.5 }, { 0, 0 }, { 330, 116 }, { 1, 0.5 }) }),
  },
}

--- A tab of the rankings page: its caption turns white while it is chosen and pale
--- blue otherwise, over a gold bar (`Selected`) that only the chosen tab shows.
local function rankTab(name, caption, x)
  return {
    name = name,
    rect = kit.rect({ x, 1 }, { 0, 0 }, { 320, 104 }, { x, 1 }),
    image = { sprite = theme.sprites.button, type = "sliced", color = palette.secondary },
    toggle = { isOn = false },
    children = {
      kit.label({ name = "Caption", text = caption, size = font.small, bold = true, color = "#d0edf6",
        rect = kit.rect("fill", { 0, 6 }) }),
      -- The toggle shows and hides the bar's picture itself.
      { name = "Selected", rect = kit.band("bottom", 10, 8),
        image = { sprite = theme.sprites.pill, type = "sliced", color = palette.gold, raycast = false } },
    },
  }
end

-- The rankings of the tab, over the hall while they are shown: all players, the
-- player's region and the teams.
local rankings = {
  name = "RankPage",
  rect = kit.rect("fill", { 0, -60 }, { -60, -620 }),
  components = kit.scripted("UIRankPagePresenter", "Game/Rank/RankPage"),
  children = {
    {
      name = "Tabs",
      rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 980, 104 }, { 0.5, 1 }),
      children = {
        rankTab("GlobalTab", "World", 0),
        rankTab("CountryTab", "Region", 0.5),
        rankTab("TeamTab", "Teams", 1),
      },
    },
    kit.panel({
      name = "Board",
      rect = kit.rect("fill", { 0, 10 }, { 0, -260 }),
      children = { {
        name = "Pages",
        rect = kit.inset(spacing.s),
        children = {
          parts.page("GlobalPage", "UIRankGlobalPage", "Game/Rank/RankGlobalPage", "No players yet"),
          parts.page("CountryPage", "UIRankCountryPage", "Game/Rank/RankCountryPage", "No players here yet"),
          parts.page("TeamPage", "UIRankTeamPage", "Game/Rank/RankTeamPage", "No teams yet: found the first!"),
        },
      } },
    }),
    kit.button({ name = "RankingsBackButton", text = "Tournament", color = palette.primary,
      rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 420, 116 }, { 0.5, 0 }) }),
  },
}

local hall = {
  name = "Hall",
  active = false,
  rect = kit.rect("fill", { 0, -60 }, { -60, -620 }),
  components = kit.scripted("UITournamentMatchHallPresenter", "Game/Rank/TournamentHall"),
  children = { card, prizes, ranking, links },
}

--- The tournament tab at `rect` (its page slot on the home page).
function tournament.page(rect)
  return kit.page({
    name = "TournamentPage",
    rect = rect,
    background = false,
    title = "Tournament",
    components = kit.scripted("UITournamentPagePresenter", "Game/Home/TournamentPage"),
    children = { lock, hall, rankings },
  })
end

return tournament
