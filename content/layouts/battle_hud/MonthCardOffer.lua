-- The lose screen's month-card offer, at the screen's foot below the result window. A
-- player who holds a protection card sees its button slide up from below the screen;
-- using it opens the card-return panel: the hero's card twice, as it fell and as it
-- stands again, with its star row. A player without a month card is offered one for
-- coins; what it grants flies up from the offer. The view finds its parts by these names.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local glow = { address = "art/battle_hud/glow.svg", size = { 128, 128 }, sheet = kit.theme.sheet }
local CARD = { 280, 380 }

-- The protection card's button: out of sight below the screen until the script slides it
-- up (anchored y 200 in, -200 out). Its top edge is its anchor, so that in, it sits
-- between the window and the screen's foot.
local function protectButton()
  local button = kit.button({ name = "ProtectButton", text = "Use protection card", color = palette.success,
    rect = kit.rect({ 0.5, 0 }, { 0, -200 }, { 620, 140 }, { 0.5, 1 }) })
  table.insert(button.children, kit.label({ name = "Shield", text = "🛡", size = 64,
    rect = kit.rect({ 0, 0.5 }, { 20, 6 }, { 90, 90 }, { 0, 0.5 }) }))
  button.children[2].children[1].rect = kit.rect("fill", { 40, 4 }, { -130, 0 })
  return button
end

-- The month card for a player without one: what it gives, its price and a close cross.
local function buyMonthCard()
  return {
    name = "BuyMonthCard",
    active = false,
    rect = kit.rect({ 0.5, 0 }, { 0, 24 }, { 1000, 230 }, { 0.5, 0 }),
    image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
    children = {
      kit.label({ name = "Calendar", text = "📅", size = 84,
        rect = kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 120, 120 }, { 0, 0.5 }) }),
      kit.label({ name = "Title", text = "Month card", size = font.body, bold = true, color = palette.ink,
        align = "left", rect = kit.rect({ 0, 1 }, { 150, -28 }, { 420, 56 }, { 0, 1 }) }),
      kit.label({ name = "Doc", text = "100 coins and a protection card every day", size = font.small,
        color = palette.inkSoft, align = "left", wrap = true,
        rect = kit.rect({ 0, 0 }, { 150, 24 }, { 420, 110 }, { 0, 0 }) }),
      kit.button({ name = "BuyMonthCardButton", text = "800 coins", color = palette.primary,
        rect = kit.rect({ 1, 0.5 }, { -90, 0 }, { 300, 120 }, { 1, 0.5 }) }),
      kit.closeButton(16, 76),
    },
  }
end

-- One card of the card-return panel: its background and the hero's portrait.
local function card(name, x, tint, person)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { x, 40 }, CARD),
    image = { sprite = sprites.panel, type = "sliced", color = tint, raycast = false },
    children = {
      { name = "Person", rect = kit.rect("fill", { 0, 0 }, { -30, -30 }),
        image = { preserveAspect = true, color = person, raycast = false } },
    },
  }
end

local function stars()
  local children = {}
  for i = 1, 3 do
    children[i] = kit.icon({ name = "Star" .. i, sprite = sprites.star,
      rect = kit.rect({ 0.5, 0.5 }, { (i - 2) * 80, i == 2 and 14 or 0 }, { 80, 80 }) })
  end
  return { name = "Stars", rect = kit.rect({ 0.5, 0.5 }, { 220, -210 }, { 280, 100 }),
    components = { { type = "UICardStarView" } }, children = children }
end

-- The card-return panel over the whole screen: the hero's card as it fell (left) and as
-- it stands again (right), its star row and a word; its window pops in.
local function cardReBack()
  return {
    name = "CardReBack",
    active = false,
    rect = kit.rect("fill"),
    image = { color = palette.dim },
    components = { { type = "UIBattleCardReBack" } },
    clips = { default = "Default", kit.popIn("Window") },
    children = {
      { name = "Shine", rect = kit.rect({ 0.5, 0.5 }, { 0, 60 }, { 1100, 1100 }),
        image = { sprite = glow, color = "#6fe0ffa0", raycast = false } },
      kit.panel({ name = "Window", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 900, 760 }), children = {
        kit.label({ name = "Title", text = "Protection card used", size = font.heading, bold = true,
          color = palette.ink, rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { 820, 70 }, { 0.5, 1 }) }),
        card("Left", -220, "#b8bdd6", "#8a8fa8"), -- as it fell: greyed
        kit.label({ name = "Shield", text = "🛡", size = 96, rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, { 130, 130 }) }),
        card("Right", 220, palette.gold, "#ffffff"),
        stars(),
        kit.label({ name = "Note", text = "Your hero stands again", size = font.body, bold = true,
          color = palette.success, rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 820, 60 }, { 0.5, 0 }) }),
      } }),
    },
  }
end

return function()
  return {
    name = "MonthCard",
    rect = kit.rect("fill"),
    components = { { type = "UIBattleMonthCardView" } },
    children = {
      protectButton(),
      buyMonthCard(),
      { name = "FlyStart", rect = kit.rect({ 0.5, 0 }, { 200, 140 }, { 10, 10 }) },
      { name = "FlyEnd", rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 10, 10 }) },
      cardReBack(),
      { name = "CoinPiece", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 70, 70 }),
        image = { sprite = art("coin", 96), preserveAspect = true, raycast = false } },
      { name = "PrizePiece", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 110, 110 }),
        children = { kit.label({ name = "Shield", text = "🛡", size = 90 }) } },
    },
  }
end
