-- The cup-progress widget of the home tab: the best cups against the next cup-road
-- step on a bar, and under it the strip with that step's prizes and the claim button.
-- The views find their parts by these names; the strip copies the prize templates.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local TOP_HEIGHT = 190
local BAR_WIDTH = 300

-- `nativeSize`: the icon's picture size when its view sizes the icon to its picture; the
-- icon is scaled so that it still shows at the prize's size.
local function prize(name, viewType, sprite, nativeSize)
  local iconRect = kit.rect({ 0.5, 0.5 }, { 0, 6 }, { 70, 70 })
  if nativeSize then iconRect.scale = 70 / nativeSize end
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 84, 84 }),
    element = { preferredWidth = 84, preferredHeight = 84 },
    components = { { type = viewType } },
    children = {
      kit.icon({ name = "Icon", sprite = sprite, rect = iconRect }),
      kit.label({ name = "Count", text = "", size = 24, bold = true, color = palette.onColor,
        outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, -8 }, { 90, 30 }, { 0.5, 0 }) }),
    },
  }
end

-- A hero card prize: the card's grade back, its portrait and its stars, at prize size.
local function cardPrize()
  local star = function(name, x)
    return kit.icon({ name = name, sprite = sprites.star,
      rect = kit.rect({ 0.5, 1 }, { x, 4 }, { 20, 20 }, { 0.5, 1 }) })
  end
  return {
    name = "Card",
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 66, 84 }),
    element = { preferredWidth = 66, preferredHeight = 84 },
    components = { { type = "UIHomeProgressGiftCardView" } },
    children = {
      kit.picture({ name = "Back", sprite = art("GradeBack_0", { 62, 80 }), rect = kit.rect("fill") }),
      kit.picture({ name = "Role", sprite = art("card_101", { 52, 64 }),
        rect = kit.rect({ 0.5, 0.5 }, { 0, 2 }, { 52, 64 }) }),
      { name = "Stars", rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 66, 20 }, { 0.5, 1 }),
        components = { { type = "UICardStarView" } },
        children = { star("Star1", -20), star("Star2", 0), star("Star3", 20) } },
      kit.label({ name = "Count", text = "", size = 24, bold = true, color = palette.onColor,
        outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, -8 }, { 90, 30 }, { 0.5, 0 }) }),
    },
  }
end

local strip = {
  name = "Strip",
  rect = kit.rect({ 1, 0 }, { 0, -spacing.s }, { 400, 110 }, { 1, 1 }),
  components = kit.scripted("UIHomePrizeProgressLadderInfo", "Game/Home/CupStrip", { _paddingLeftOrRight = 18 }),
  children = {
    {
      name = "Back",
      rect = kit.rect({ 1, 0.5 }, { -160, 0 }, { 120, 100 }, { 1, 0.5 }),
      image = { sprite = sprites.pill, type = "sliced", raycast = false },
      children = {
        { name = "Light", rect = kit.rect({ 0.5, 1 }, { 0, -4 }, { 120, 30 }, { 0.5, 1 }),
          image = { sprite = sprites.pill, type = "sliced", color = "#ffffff30", raycast = false } },
        { name = "Items", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 0, 90 }),
          layout = { kind = "horizontal", spacing = 10, align = "center", expandWidth = false,
            expandHeight = false },
          fit = { horizontal = "preferred" } },
      },
    },
    kit.button({ name = "ClaimButton", text = "Claim", active = false, color = palette.success, size = 30,
      rect = kit.rect({ 1, 0.5 }, { 0, 0 }, { 150, 84 }, { 1, 0.5 }) }),
    -- How many reached steps wait to be claimed, on the claim button's corner when more than one.
    kit.badge({ name = "CountDot", at = { 1, 0.5 }, pos = { 4, 40 }, size = 48 }),
    kit.hidden(kit.label({ name = "Count", text = "", size = 24, bold = true, color = palette.onColor,
      rect = kit.rect({ 1, 0.5 }, { 4, 40 }, { 48, 48 }) })),
    { name = "Templates", active = false, rect = kit.rect("fill"),
      children = {
        prize("Prop", "UIHomeProgressPropGift", { address = "art/perks/perk_203.svg", size = { 128, 128 } }),
        prize("Common", "UIHomeProgressCommonGift", art("icon_coin", 96), 128),
        cardPrize(),
      } },
  },
}

return {
  name = "CupProgress",
  rect = kit.rect({ 1, 1 }, { -spacing.l, -TOP_HEIGHT - 50 }, { 420, 110 }, { 1, 1 }),
  image = { sprite = sprites.pill, type = "sliced" },
  button = { normalColor = "#ffffff", pressedColor = "#d8d8e8" },
  components = kit.scripted("UICupProgressView", "Game/Home/CupProgress"),
  children = {
    kit.icon({ name = "Icon", sprite = art("cup", 96),
      rect = kit.rect({ 0, 0.5 }, { -14, 0 }, { 96, 96 }, { 0, 0.5 }) }),
    kit.label({ name = "Value", text = "", size = font.small, bold = true, color = palette.onColor,
      outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 0, 1 }, { 96, -6 }, { BAR_WIDTH, 50 }, { 0, 1 }) }),
    {
      name = "Bar",
      rect = kit.rect({ 0, 0 }, { 96, 18 }, { BAR_WIDTH, 30 }, { 0, 0 }),
      image = { sprite = sprites.button, type = "sliced", color = "#0b0a26", raycast = false },
      children = {
        { name = "Fill", rect = { anchorMin = { 0, 0 }, anchorMax = { 0, 1 }, pivot = { 0, 0.5 }, pos = { 0, 0 },
          size = { BAR_WIDTH, 0 } },
          image = { sprite = sprites.button, type = "sliced", color = palette.gold, raycast = false } },
      },
    },
    strip,
  },
}
