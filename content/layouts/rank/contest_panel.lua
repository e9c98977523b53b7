-- The contest panel: the time left, what the contest counts, its ranking with each
-- place's prizes, Play and the cross. The weekly time rank and the tournament's
-- ranking (the advanced ranking) open the same panel from layouts of their own names.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local WIDTH, HEIGHT = 960, 1500

local text = kit.text

local row = {
  name = "RankRow",
  active = false,
  rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, 112 }, { 0.5, 1 }),
  element = { preferredHeight = 112 },
  image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt },
  components = kit.scripted("UITimeRankItemView", "Game/Rank/TimeRankRow"),
  children = {
    { name = "SelfBg", active = false, rect = kit.rect("fill"),
      image = { sprite = theme.sprites.row, type = "sliced", color = palette.gold, raycast = false } },
    text("Place", "1", font.body, kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 80, 80 }, { 0, 0.5 }), { bold = true }),
    text("Name", "", font.body, kit.rect({ 0, 0.5 }, { 110, 0 }, { 360, 80 }, { 0, 0.5 }),
      { align = "left", rich = false, wrap = false, overflow = "truncate" }),
    kit.icon({ name = "StarIcon", sprite = theme.sprites.star, rect = kit.rect({ 0, 0.5 }, { 500, 0 }, { 52, 52 }) }),
    text("Points", "0", font.body, kit.rect({ 0, 0.5 }, { 566, 0 }, { 100, 80 }, { 0, 0.5 }),
      { bold = true, align = "left" }),
    text("Prizes", "", font.small, kit.rect({ 1, 0.5 }, { -spacing.m, 0 }, { 220, 80 }, { 1, 0.5 }),
      { align = "right", color = palette.inkSoft }),
  },
}

local panel = {}

--- The panel's layout under `name`, titled `title`.
function panel.build(name, title)
  local dialog = kit.popup({
    name = name,
    title = title,
    width = WIDTH,
    height = HEIGHT,
    order = 360,
    children = {
      text("TimeText", "", font.body, kit.rect({ 0.5, 1 }, { 0, -120 }, { 820, 56 }, { 0.5, 1 }),
        { bold = true, color = palette.secondary }),
      text("Note", "", font.small, kit.rect({ 0.5, 1 }, { 0, -180 }, { 840, 100 }, { 0.5, 1 }),
        { color = palette.inkSoft }),
      kit.list({ name = "Ranking", rect = kit.rect("fill", { 0, -40 }, { -2 * spacing.l, -560 }), items = { row } }),
      kit.button({ name = "TimeRankPlayButton", text = "Play", color = palette.primary,
        rect = kit.rect({ 0.5, 0 }, { 0, 50 }, { 420, 128 }, { 0.5, 0 }) }),
      kit.closeButton(),
    },
  })
  dialog.components = kit.scripted("UITimeRankPanelView", "Game/Rank/TimeRankPanel")
  return dialog
end

return panel
