-- The interstitial pacing scene: the player's paying level and days, games played and
-- cups, buttons that change them, and a button that asks whether an advert plays now
-- (the "Movie" layer stands for one).
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local VALUES = { { "PayLevel", "Paying level" }, { "GameTimes", "Games played" }, { "PayDay", "Paying days" },
  { "Crown", "Cups" } }
local BUTTONS = { { "AddPayLevel", "Level +1" }, { "CancelPayLevel", "Level -1" }, { "AddPayDay", "Day +1" },
  { "AddGameTimes", "Games +10" }, { "AddCrown", "Cups +100" }, { "ReduceCrown", "Cups -100" },
  { "ResetGameTimes", "Since ad +1" }, { "PlayInter", "Play advert?" } }

local values = {}
for i, v in ipairs(VALUES) do
  values[i] = { name = v[1], rect = kit.rect({ 0.5, 1 }, { 0, -(i - 1) * 100 }, { 900, 90 }, { 0.5, 1 }),
    children = {
      kit.label({ name = "Label", text = v[2], size = font.body, align = "left", color = palette.onColor,
        rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 500, 90 }, { 0, 0.5 }) }),
      kit.label({ name = "Value", text = "", size = font.heading, bold = true, color = palette.gold, align = "right",
        rect = kit.rect({ 1, 0.5 }, { 0, 0 }, { 360, 90 }, { 1, 0.5 }) }),
    } }
end

local buttons = {}
for i, b in ipairs(BUTTONS) do
  local column, row = (i - 1) % 2, (i - 1) // 2
  buttons[i] = kit.button({ name = b[1], text = b[2], size = font.small,
    color = b[1] == "PlayInter" and palette.success or palette.primary,
    rect = kit.rect({ 0.5, 1 }, { column == 0 and -220 or 220, -row * 130 }, { 420, 110 }, { 0.5, 1 }) })
end

return {
  name = "TestInterScene",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 5050 },
  image = { sprite = theme.sprites.background, raycast = true },
  components = { { type = "TestInterScene" } },
  children = {
    kit.label({ name = "Title", text = "Interstitial pacing", size = font.title, bold = true, color = palette.gold,
      outline = 5, outlineColor = palette.night, rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 1000, 120 }, { 0.5, 1 }) }),
    { name = "Values", rect = kit.rect({ 0.5, 1 }, { 0, -300 }, { 900, 400 }, { 0.5, 1 }), children = values },
    { name = "Buttons", rect = kit.rect({ 0.5, 1 }, { 0, -760 }, { 900, 520 }, { 0.5, 1 }), children = buttons },
    { name = "Movie", active = false, rect = kit.rect({ 0.5, 0 }, { 0, 180 }, { 900, 420 }, { 0.5, 0 }),
      image = { sprite = theme.sprites.panel, type = "sliced", color = palette.danger },
      children = { kit.label({ name = "Text", text = "▶ ADVERT PLAYING", size = font.heading, bold = true,
        color = palette.onColor }) } },
    kit.button({ name = "Close", text = "Close", color = palette.inkSoft,
      rect = kit.rect({ 1, 1 }, { -spacing.l, -spacing.l }, { 220, 100 }, { 1, 1 }) }),
  },
}
