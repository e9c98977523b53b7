-- The home page's contest buttons, at the lower left beside Play: the weekly time rank
-- and the tournament's ranking, each with its time left and the player's place, shown
-- while its contest runs for the player.
local kit = require("layouts.kit")
local badge = require("layouts.home.home_badge")
local palette = kit.theme.palette

--- A contest's entry button: its time left above the caption, its place on the disc.
local function contest(name, glyph, color, caption)
  local button = kit.hidden(badge(name, glyph, color, caption, {
    kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.gold, outline = 3,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, -badge.SIZE + 30 }, { 170, 30 }, { 0.5, 1 }) }),
    kit.label({ name = "Rank", text = "", size = 24, bold = true, color = palette.onColor, outline = 3,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, -4 }, { 120, 34 }, { 0.5, 1 }) }),
  }))
  button.components = kit.scripted("UITimeRankButton", "Game/Rank/TimeRankButton")
  return button
end

return {
  name = "ContestColumn",
  rect = kit.rect({ 0, 0 }, { 24, 250 }, { 170, 370 }, { 0, 0 }),
  layout = { kind = "vertical", spacing = 16, align = "lower-center", expandWidth = false, expandHeight = false },
  children = {
    contest("TimeRankBtn", "⏱", palette.secondary, "Weekly"),
    contest("AdvanceRankBtn", "🏆", palette.gold, "Ranking"),
  },
}
