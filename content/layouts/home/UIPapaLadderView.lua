-- The ladder event: its points and time left, the track of reward steps (each reached
-- step's prize claimed with a tap, in order), the tasks that earn points in battles, and
-- the friends' ranking of the event behind its button.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing
local art = theme.homeArt

local WIDTH, HEIGHT = 980, 1680

local text = kit.text

local function stripe(name, height, viewType, script, children)
  return {
    name = name,
    active = false,
    rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, height }, { 0.5, 1 }),
    element = { preferredHeight = height },
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt },
    components = kit.scripted(viewType, script),
    children = children,
  }
end

-- One reward step: the points it needs, its prize, and claimed, claim or locked.
local point = stripe("Point", 112, "UIPPProgressPoint", "Game/Rank/PapaLadderPoint", {
  { name = "Reached", active = false, rect = kit.rect("fill"),
    image = { sprite = theme.sprites.row, type = "sliced", color = "#fff1b8", raycast = false } },
  kit.icon({ name = "StarIcon", sprite = theme.sprites.star, rect = kit.rect({ 0, 0.5 }, { 40, 0 }, { 56, 56 }) }),
  text("Score", "0", font.body, kit.rect({ 0, 0.5 }, { 100, 0 }, { 130, 80 }, { 0, 0.5 }),
    { bold = true, align = "left" }),
  text("Prize", "", font.body, kit.rect({ 0, 0.5 }, { 230, 0 }, { 360, 80 }, { 0, 0.5 }), { align = "left" }),
  text("Done", "✔", font.heading, kit.rect({ 1, 0.5 }, { -40, 0 }, { 120, 80 }, { 1, 0.5 }),
    { color = palette.success, bold = true }),
  kit.icon({ name = "Locked", sprite = art("lock", 64), rect = kit.rect({ 1, 0.5 }, { -70, 0 }, { 60, 60 }) }),
  kit.button({ name = "CollectButton", text = "Claim", color = palette.success, active = false,
    rect = kit.rect({ 1, 0.5 }, { -spacing.s, 0 }, { 220, 90 }, { 1, 0.5 }) }),
})

-- One task: what earns points and how many.
local task = stripe("Task", 92, "UIPapaTasksItem", "Game/Rank/PapaLadderTask", {
  text("Info", "", font.small, kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 640, 80 }, { 0, 0.5 }), { align = "left" }),
  text("Score", "+0", font.body, kit.rect({ 1, 0.5 }, { -spacing.m, 0 }, { 200, 80 }, { 1, 0.5 }),
    { bold = true, align = "right", color = palette.secondary }),
})

-- One row of the friends' ranking.
local rankItem = stripe("RankItem", 104, "UIPPRankItem", "Game/Rank/PapaLadderRankRow", {
  { name = "SelfBg", active = false, rect = kit.rect("fill"),
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.gold, raycast = false } },
  text("Number", "1", font.body, kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 80, 80 }, { 0, 0.5 }), { bold = true }),
  text("Name", "", font.body, kit.rect({ 0, 0.5 }, { 110, 0 }, { 520, 80 }, { 0, 0.5 }),
    { align = "left", rich = false, wrap = false, overflow = "truncate" }),
  text("Score", "0", font.body, kit.rect({ 1, 0.5 }, { -spacing.m, 0 }, { 200, 80 }, { 1, 0.5 }),
    { bold = true, align = "right" }),
})

-- The friends' ranking covers the whole window in the window's own picture, so that it
-- reads as a dialog of its own under the same close button; the back button sits under
-- the list. (It lives in the page, which is inset from the window by PAGE_INSET.)
local PAGE_INSET = { x = spacing.l, top = 230, bottom = 70 }
local rank = {
  name = "Rank",
  active = false,
  rect = kit.rect("fill", { 0, (PAGE_INSET.top - PAGE_INSET.bottom) / 2 },
    { 2 * PAGE_INSET.x, PAGE_INSET.top + PAGE_INSET.bottom }),
  image = { sprite = theme.sprites.panel, type = "sliced", color = palette.surface },
  components = kit.scripted("UIPPRankView", "Game/Rank/PapaLadderRank"),
  children = {
    kit.panel({ name = "Panel", rect = kit.rect("fill", { 0, 70 }, { -2 * spacing.l, -220 }), children = {
      text("Title", "Friends", font.heading, kit.rect({ 0.5, 1 }, { 0, -spacing.m }, { 700, 80 }, { 0.5, 1 }),
        { bold = true }),
      kit.list({ name = "List", rect = kit.rect("fill", { 0, -60 }, { -2 * spacing.m, -150 }), items = { rankItem } }),
    } }),
    kit.button({ name = "RankBackButton", text = "Back", color = palette.secondary,
      rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 380, 116 }, { 0.5, 0 }) }),
  },
}

local page = {
  name = "Ladder",
  rect = kit.rect("fill", { 0, (PAGE_INSET.bottom - PAGE_INSET.top) / 2 },
    { -2 * PAGE_INSET.x, -(PAGE_INSET.top + PAGE_INSET.bottom) }),
  components = { { type = "UIPapaLadderItem" } },
  children = {
    text("EndTime", "", font.body, kit.rect({ 0, 1 }, { 0, 0 }, { 560, 60 }, { 0, 1 }),
      { align = "left", bold = true, color = palette.secondary }),
    {
      name = "Points",
      rect = kit.rect({ 1, 1 }, { 0, 0 }, { 260, 80 }, { 1, 1 }),
      image = { sprite = theme.sprites.button, type = "sliced", color = palette.surfaceAlt, raycast = false },
      children = {
        kit.icon({ name = "Icon", sprite = theme.sprites.star,
          rect = kit.rect({ 0, 0.5 }, { 14, 0 }, { 60, 60 }, { 0, 0.5 }) }),
        text("Value", "0", font.body, kit.rect("fill", { 30, 2 }, { -80, 0 }), { bold = true }),
      },
    },
    kit.list({ name = "Track", rect = kit.rect({ 0.5, 1 }, { 0, -100 }, { WIDTH - 2 * spacing.l, 700 }, { 0.5, 1 }),
      items = { point } }),
    kit.list({ name = "Tasks", rect = kit.rect({ 0.5, 0 }, { 0, 150 }, { WIDTH - 2 * spacing.l, 420 }, { 0.5, 0 }),
      items = { task } }),
    kit.button({ name = "RankListButton", text = "Friends", color = palette.secondary,
      rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 420, 116 }, { 0.5, 0 }) }),
    rank,
  },
}

local dialog = kit.popup({
  name = "UIPapaLadderView",
  title = "Ladder",
  width = WIDTH,
  height = HEIGHT,
  order = 370,
  children = {
    page,
    kit.closeButton(),
  },
})
dialog.components = kit.scripted("UIPapaLadderView", "Game/Rank/PapaLadder")
return dialog
