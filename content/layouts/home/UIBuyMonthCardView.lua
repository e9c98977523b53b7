-- The month card panel: buy the card, claim today's prize, or see it claimed; the time
-- the card still runs. Coins and the protection card fly from the panel to the counter
-- bar. Its script picks the state and wires the buttons.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local function prizeLine(y)
  return {
    name = "Prizes",
    rect = kit.rect({ 0.5, 1 }, { 0, y }, { 760, 150 }, { 0.5, 1 }),
    image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
    children = {
      kit.icon({ name = "Coin", sprite = art("icon_coin", 128), rect = kit.rect({ 0, 0.5 }, { 40, 0 }, { 110, 110 },
        { 0, 0.5 }) }),
      kit.label({ name = "Coins", text = "x100", size = font.body, bold = true, color = palette.ink, align = "left",
        rect = kit.rect({ 0, 0.5 }, { 160, 0 }, { 180, 60 }, { 0, 0.5 }) }),
      kit.label({ name = "Shield", text = "🛡", size = 80, rect = kit.rect({ 0.5, 0.5 }, { 60, 0 }, { 110, 110 }) }),
      kit.label({ name = "Cards", text = "x1", size = font.body, bold = true, color = palette.ink, align = "left",
        rect = kit.rect({ 0.5, 0.5 }, { 210, 0 }, { 160, 60 }) }),
    },
  }
end

local function state(name, children)
  return { name = name, active = false, rect = kit.rect("fill"), children = children }
end

return kit.dialog({
  name = "UIBuyMonthCardView",
  script = "Game/Home/Shop/MonthCard",
  width = 900,
  height = 1000,
  children = {
    kit.label({ name = "Title", text = "Month card", size = font.heading, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { 700, 80 }, { 0.5, 1 }) }),
    kit.label({ name = "Doc", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -140 }, { 780, 120 }, { 0.5, 1 }) }),
    kit.label({ name = "Shine", text = "📅", size = 150, rect = kit.rect({ 0.5, 1 }, { 0, -280 }, { 220, 220 },
      { 0.5, 1 }) }),
    prizeLine(-520),
    kit.label({ name = "TimeLeft", text = "", size = font.small, bold = true, color = palette.secondary,
      rect = kit.rect({ 0.5, 0 }, { 0, 200 }, { 760, 50 }, { 0.5, 0 }) }),
    { name = "FlyStart", rect = kit.rect({ 0.5, 0 }, { 0, 300 }, { 10, 10 }) },
    state("Buy", {
      kit.button({ name = "BuyButton", text = "800 coins", color = palette.primary,
        rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 420, 130 }, { 0.5, 0 }) }),
    }),
    state("Claim", {
      kit.button({ name = "ClaimButton", text = "Claim", color = palette.success,
        rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 420, 130 }, { 0.5, 0 }) }),
    }),
    state("Claimed", {
      kit.label({ name = "Label", text = "", size = font.body, bold = true, color = palette.success,
        rect = kit.rect({ 0.5, 0 }, { 0, 70 }, { 760, 80 }, { 0.5, 0 }) }),
    }),
    kit.closeButton(20, 110),
  },
  extras = {
    { name = "CoinPiece", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 70, 70 }),
      image = { sprite = art("coin", 96), preserveAspect = true, raycast = false } },
    { name = "PrizePiece", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 120, 120 }),
      image = { sprite = art("icon_coin", 128), preserveAspect = true, raycast = false } },
  },
})
