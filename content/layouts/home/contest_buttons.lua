-- The home page's contest buttons, in the band between Play and the tab bar: the
-- tournament's ranking at its left end, the weekly time rank at its right end, each with
-- its time left and the player's place, shown while its contest runs for the player.
-- Stacked above one another they would reach up behind the perk slots beside Play.
local kit = require("layouts.kit")
local badge = require("layouts.home.home_badge")
local palette = kit.theme.palette

--- A contest's entry button: its time left above the caption, its place on the disc;
--- `side` is the band's end it sits at (0 the left, 1 the right).
local function contest(name, glyph, color, caption, side)
  local button = kit.hidden(badge(name, glyph, color, caption, {
    kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.gold, outline = 3,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, -badge.SIZE + 30 }, { 170, 30 }, { 0.5, 1 }) }),
    kit.label({ name = "Rank", text = "", size = 24, bold = true, color = palette.onColor, outline = 3,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, -4 }, { 120, 34 }, { 0.5, 1 }) }),
  }))
  button.components = kit.scripted("UITimeRankButton", "Game/Rank/TimeRankButton")
  button.rect = kit.rect({ side, 0 }, { side == 0 and 24 or -24, 0 }, { 170, badge.SIZE + 44 }, { side, 0 })
  return button
end

return {
  name = "ContestColumn",
  -- Across the page, just above the tab bar.
  rect = { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, pivot = { 0.5, 0 }, pos = { 0, 250 },
    size = { 0, badge.SIZE + 44 } },
  children = {
    contest("TimeRankBtn", "⏱", palette.secondary, "Weekly", 1),
    contest("AdvanceRankBtn", "🏆", palette.gold, "Ranking", 0),
  },
}
