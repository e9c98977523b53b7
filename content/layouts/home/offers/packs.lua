-- The offer popups, from one template and a row each: a ribbon with the offer's name,
-- its emblem, the goods (prize cells and hero card cells for the packs, reward cells
-- for the skin offer, card fans for the select-card offer), the time left, the buys
-- left and the buy button. The compiled popups find their parts by the names here.
local kit = require("layouts.kit")
local heroViews = require("layouts.home.hero_views")
local prizeViews = require("layouts.rewards.prize_views")
local shop = require("layouts.home.shop")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local packs = {}

-- Each pack: its view class, ribbon text and colour, emblem and price.
packs.ROWS = {
  BackGiftView = { view = "UIBackGiftView", title = "Welcome back!", ribbon = "#4f7cff", emblem = "🎁", price = "150" },
  CoinGiftView = { view = "UICoinGiftView", title = "Coin deal", ribbon = "#ff9f1c", emblem = "💰", price = "200",
    shower = true },
  IceBreakView = { view = "UIIceBreakGiftView", title = "First deal", ribbon = "#2ec2d6", emblem = "🧊", price = "100" },
  OnfireGiftView = { view = "UIOnfireGiftView", title = "On-fire deal", ribbon = "#ff4f6d", emblem = "🔥",
    price = "120" },
  UISelectGiftView = { view = "UISelectGiftView", title = "Hero deal", ribbon = "#b86bff", emblem = "🦸", price = "400",
    script = true, fan = true },
  SkinGiftView = { view = "SkinGiftView", title = "Skin deal", ribbon = "#ff6fb5", emblem = "👗", price = "250",
    script = true },
  UILocalIceGift = { view = "UILocalIceGiftView", title = "Starter deal", ribbon = "#2ec2d6", emblem = "❄️",
    price = "100", script = true, fan = true },
}

-- The script of the popups that their script fills.
local GIFT_SCRIPT = "Game/Home/Offers/GiftOffer"

--- A reward cell: the good's icon or its card or perk view, and its count.
function packs.rewardCell()
  local hidden = function(node) node.active = false return node end
  return {
    name = "RewardTemplate",
    active = false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 200, 220 }),
    element = { preferredWidth = 200, preferredHeight = 220 },
    image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt },
    button = { normalColor = "#ffffff", pressedColor = "#dcdcec" },
    components = { { type = "RewardItemView" } },
    children = {
      hidden({ name = "Bg", rect = kit.rect("fill"), image = { sprite = sprites.row, type = "sliced",
        color = palette.gold .. "60", raycast = false } }),
      hidden({ name = "Glow", rect = kit.rect("fill") }),
      hidden({ name = "Sparkle", rect = kit.rect("fill") }),
      kit.picture({ name = "Icon", sprite = art("icon_coin", 128),
        rect = kit.rect({ 0.5, 0.5 }, { 0, 16 }, { 130, 130 }) }),
      { name = "Item", rect = kit.rect({ 0.5, 0.5 }, { 0, 16 }, { 10, 10 }) },
      heroViews.cardWidget("CardTemplate"),
      prizeViews.perk("PerkTemplate", 130),
      kit.label({ name = "Count", text = "", size = font.small, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 0.5 }, { 0, -70 }, { 190, 50 }) }),
    },
  }
end

--- A prize cell: the good's icon (a skin its prize view) over a soft tile, and its count.
function packs.prizeCell()
  return {
    name = "PrizeTemplate",
    active = false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 180, 200 }),
    element = { preferredWidth = 180, preferredHeight = 200 },
    image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt },
    button = { normalColor = "#ffffff", pressedColor = "#dcdcec" },
    components = { { type = "UILoginGiftPrizeItemView" } },
    children = {
      kit.picture({ name = "Icon", sprite = art("icon_coin", 128), rect = kit.rect({ 0.5, 1 }, { 0, -16 }, { 120, 120 },
        { 0.5, 1 }) }),
      prizeViews.perk("Prize", 120),
      kit.label({ name = "Count", text = "", size = font.small, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 0 }, { 0, 10 }, { 170, 50 }, { 0.5, 0 }) }),
    },
  }
end

--- A card cell: the hero card widget, sized for the goods row.
function packs.cardCell()
  local card = heroViews.cardWidget("CardTemplate")
  card.element = { preferredWidth = heroViews.CARD[1], preferredHeight = heroViews.CARD[2] }
  return card
end

-- The goods, card cells and prize cells alike, centred in one row in the offer's order.
local function goodsRow(y)
  return {
    name = "Goods",
    rect = kit.rect({ 0.5, 1 }, { 0, y }, { 820, 260 }, { 0.5, 1 }),
    layout = { kind = "horizontal", spacing = spacing.m, align = "center", controlWidth = false,
      controlHeight = false, expandWidth = false, expandHeight = false },
  }
end

local function ribbon(row)
  return {
    name = "Ribbon",
    rect = kit.rect({ 0.5, 1 }, { 0, 40 }, { 760, 120 }, { 0.5, 1 }),
    image = { sprite = sprites.button, type = "sliced", color = row.ribbon },
    children = {
      kit.label({ name = "Title", text = row.title, size = font.heading, bold = true, color = palette.onColor,
        outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 0, 4 }, { -40, 0 }) }),
    },
  }
end

--- The popup of the pack named `name` (its layout name).
function packs.build(name)
  local row = assert(packs.ROWS[name], name)
  local buy = kit.button({ name = "BuyButton", text = row.price, icon = art("coin", 96), color = palette.success,
    rect = kit.rect({ 0.5, 0 }, { 0, spacing.l + 10 }, { 420, 130 }, { 0.5, 0 }) })
  local window = {
    name = "Window",
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 900, 1120 }),
    image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
    children = {
      ribbon(row),
      { name = "Art", rect = kit.rect({ 0.5, 1 }, { 0, -150 }, { 340, 340 }, { 0.5, 1 }),
        image = { sprite = sprites.star, preserveAspect = true, color = row.ribbon .. "55", raycast = false } },
      kit.label({ name = "Emblem", text = row.emblem, size = 170, rect = kit.rect({ 0.5, 1 }, { 0, -170 }, { 300, 300 },
        { 0.5, 1 }) }),
      goodsRow(-470),
      { name = "Prizes", active = false, rect = kit.rect({ 0.5, 1 }, { 0, -470 }, { 10, 10 }, { 0.5, 1 }) },
      kit.label({ name = "CardName", text = "", size = font.body, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 0 }, { 0, 350 }, { 760, 60 }, { 0.5, 0 }) }),
      kit.label({ name = "TimeLeft", text = "", size = font.small, bold = true, color = palette.danger,
        rect = kit.rect({ 0.5, 0 }, { 0, 290 }, { 760, 50 }, { 0.5, 0 }) }),
      kit.label({ name = "Available", text = "", size = font.small, color = palette.inkSoft,
        rect = kit.rect({ 0.5, 0 }, { 0, 230 }, { 760, 50 }, { 0.5, 0 }) }),
      buy,
      kit.iconButton({ name = "CloseButton", sprite = art("close", 96),
        rect = kit.rect({ 1, 1 }, { 30, 30 }, { 110, 110 }, { 1, 1 }) }),
    },
  }
  if row.shower then
    window.children[#window.children + 1] = kit.label({ name = "CoinShower", active = false, text = "💰✨💰",
      size = 120, rect = kit.rect({ 0.5, 1 }, { 0, -160 }, { 600, 200 }, { 0.5, 1 }) })
  end
  local templates = { packs.prizeCell(), packs.cardCell(), packs.rewardCell() }
  if row.fan then
    local fan = {}
    for key, value in pairs(shop.cardFan) do fan[key] = value end
    fan.element = { preferredWidth = 300, preferredHeight = 300 }
    templates[#templates + 1] = fan
  end
  local components = row.script and kit.scripted(row.view, GIFT_SCRIPT) or { { type = row.view } }
  local children = { window }
  for _, template in ipairs(templates) do children[#children + 1] = template end
  children[#children + 1] = shop.tooltip
  return {
    name = name,
    rect = kit.rect("fill"),
    canvas = { sortingOrder = 330 },
    image = { color = palette.dim },
    components = components,
    children = children,
  }
end

return packs
