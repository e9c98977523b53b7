-- The home page's column of season buttons: the season pass, and the win streak with
-- its time left and a badge while a prize waits. Each button is a round glossy badge
-- with its caption under it.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, sprites = theme.palette, theme.sprites

local SIZE = 132

local function badge(name, glyph, color, caption, extra)
  local children = {
    { name = "Disc", rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { SIZE, SIZE }, { 0.5, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = color, raycast = false },
      children = {
        kit.label({ name = "Glyph", text = glyph, size = 72, rect = kit.rect("fill", { 0, 4 }) }),
      } },
    kit.label({ name = "Caption", text = caption, size = 26, bold = true, color = palette.onColor,
      outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 170, 40 }, { 0.5, 0 }) }),
    kit.badge({ pos = { -10, -6 } }),
  }
  for _, child in ipairs(extra or {}) do children[#children + 1] = child end
  return {
    name = name,
    rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 170, SIZE + 44 }, { 0.5, 1 }),
    element = { preferredWidth = 170, preferredHeight = SIZE + 44 },
    image = { color = "#ffffff00" },
    button = { normalColor = "#ffffff", pressedColor = "#d8d8e8" },
    children = children,
  }
end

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
