-- The home page's column of season buttons: the season pass, and the win streak with
-- its time left and a badge while a prize waits. Each button is a round glossy badge
-- with its caption under it.
local kit = require("layouts.kit")
local theme = kit.theme
local palette = theme.palette

local badge = require("layouts.home.home_badge")
local SIZE = badge.SIZE

local streak = badge("WinStreakButton", "🔥", palette.danger, "Streak", {
  kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.gold, outline = 3,
    outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, -SIZE + 30 }, { 170, 30 }, { 0.5, 1 }) }),
})
streak.components = kit.scripted("UIWinStreakBtn", "Game/Season/WinStreakButton")

local richMan = badge("RichManButton", "🎟", palette.gold, "Rich Man", {
  kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.onColor, outline = 3,
    outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, -SIZE + 30 }, { 170, 30 }, { 0.5, 1 }) }),
})
richMan.active = false
richMan.components = kit.scripted("UIGiftButton", "Game/Season/RichManButton")

return {
  name = "SeasonColumn",
  rect = kit.rect({ 1, 1 }, { -24, -540 }, { 170, 780 }, { 1, 1 }),
  layout = { kind = "vertical", spacing = 16, align = "upper-center", expandWidth = false, expandHeight = false },
  children = {
    badge("SeasonPassButton", "👑", palette.gem, "Pass"),
    streak,
    richMan,
    badge("FreeFireButton", "🎬", palette.primary, "Free Fire"),
  },
}
