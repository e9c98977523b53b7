-- A player's profile card: picture, flag, name and cups over the player's numbers;
-- on the player's own card, the arrow by the name renames the player.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

-- The card's numbers, in reading order: the part's name and its caption.
local NUMBERS = {
  { "StarsEarned", "Stars earned" }, { "BestMoveScore", "Best move" }, { "WinningGames", "Wins" },
  { "LongestWinStreak", "Longest streak" }, { "CurrentWinStreak", "Current streak" },
  { "GamePlayed", "Games played" }, { "BestGameScore", "Best game" }, { "AverageScore", "Average score" },
  { "WinRateScore", "Win rate" },
}

local function number(entry)
  return {
    name = entry[1],
    rect = kit.rect({ 0, 1 }, { 0, 0 }, { 250, 150 }, { 0, 1 }),
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
    children = {
      kit.label({ name = "Value", text = "0", size = font.heading, bold = true, color = palette.secondary,
        rect = kit.rect({ 0.5, 1 }, { 0, -12 }, { 240, 70 }, { 0.5, 1 }) }),
      kit.label({ name = "Caption", text = entry[2], size = 26, color = palette.inkSoft,
        rect = kit.rect({ 0.5, 0 }, { 0, 14 }, { 240, 50 }, { 0.5, 0 }) }),
    },
  }
end

local numbers = {}
for i, entry in ipairs(NUMBERS) do numbers[i] = number(entry) end

local card = kit.popup({
  name = "Card",
  title = "Profile",
  width = 900,
  height = 1180,
  order = 400,
  children = {
    kit.picture({ name = "Icon", sprite = { address = "art/ui/avatars/DefaultUserIcon.svg", size = { 256, 256 } },
      rect = kit.rect({ 0, 1 }, { 60, -140 }, { 200, 200 }, { 0, 1 }) }),
    kit.picture({ name = "Flag", sprite = { address = "art/ui/flags/empty.svg", size = { 96, 72 } },
      rect = kit.rect({ 0, 1 }, { 300, -150 }, { 80, 60 }, { 0, 1 }) }),
    kit.label({ name = "Name", text = "", size = font.heading, bold = true, align = "left", rich = false,
      wrap = false, overflow = "truncate", rect = kit.rect({ 0, 1 }, { 300, -220 }, { 440, 70 }, { 0, 1 }) }),
    kit.iconButton({ name = "ChangeNameButton", sprite = theme.homeArt("arrow_right", 96),
      rect = kit.rect({ 1, 1 }, { -60, -220 }, { 80, 80 }, { 1, 1 }) }),
    {
      name = "Cups",
      rect = kit.rect({ 0, 1 }, { 300, -300 }, { 300, 64 }, { 0, 1 }),
      children = {
        kit.icon({ name = "Icon", sprite = theme.homeArt("cup", 96),
          rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 60, 60 }, { 0, 0.5 }) }),
        kit.label({ name = "Value", text = "0", size = font.body, bold = true, align = "left",
          rect = kit.rect("fill", { 74, 0 }, { -74, 0 }) }),
      },
    },
    {
      name = "Numbers",
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 790, 490 }, { 0.5, 0 }),
      layout = { kind = "grid", cellSize = { 250, 150 }, spacing = { 20, 20 } },
      children = numbers,
    },
    kit.closeButton(),
  },
})

return {
  name = "PlayerInfoView",
  rect = kit.rect("fill"),
  components = kit.scripted("UIPlayerInfoView", "Game/Profile/PlayerInfo", { _hideMainUI = true }),
  children = { card },
}
