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

-- Each pack: its view class, ribbon text and colour, emblem and price; `script` is true
-- for the popups the gift offers' script fills, or the path of a popup's own script.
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
    price = "100", script = "Game/Home/Offers/LocalIceGift", fan = true },
  LoginGiftView = { view = "UILoginGiftView", title = "Daily deal", ribbon = "#2f8fd6", emblem = "📅", price = "150",
    script = "Game/Home/Offers/LoginGift" },
  UIBigRGift = { view = "UIBigRGift", title = "Big deal", ribbon = "#e0901f", emblem = "💎", price = "500",
    script = "Game/Home/Offers/LoginGift" },
  PerksGiftView = { view = "UIPerksGiftView", title = "Perk pack", ribbon = "#7b5cff", emblem = "⚡", price = "600",
    script = true, perks = true },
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

--- A perk cell of the perks pack: the perk's icon on a tile, its name and its count.
function packs.perkCell()
  return {
    name = "PerkTemplate",
    active = false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 250, 180 }),
    element = { preferredWidth = 250, preferredHeight = 180 },
    image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt },
    components = { { type = "UIPerksGiftItem" } },
    children = {
      { name = "Icon", rect = kit.rect({ 0.5, 1 }, { 0, -10 }, { 104, 104 }, { 0.5, 1 }),
        image = { preserveAspect = true, raycast = false } },
      kit.label({ name = "Name", text = "", size = font.small - 4, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 0 }, { 0, 8 }, { 236, 50 }, { 0.5, 0 }) }),
      { name = "CountPill", rect = kit.rect({ 1, 1 }, { -6, -6 }, { 84, 52 }, { 1, 1 }),
        image = { sprite = sprites.button, type = "sliced", color = palette.gold, raycast = false },
        children = { kit.label({ name = "Count", text = "", size = font.small - 2, bold = true,
          color = palette.onColor, outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 0, 2 }) }) } },
    },
  }
end

-- The perks pack's goods: three rows of cells, from `y` down.
local function perkRows(y)
  local rows = {}
  for i = 1, 3 do
    rows[i] = { name = "Row" .. i, rect = kit.rect({ 0.5, 1 }, { 0, -(i - 1) * 196 }, { 820, 180 }, { 0.5, 1 }),
      layout = { kind = "horizontal", spacing = spacing.m, align = "center", controlWidth = false,
        controlHeight = false, expandWidth = false, expandHeight = false } }
  end
  return { name = "Goods", rect = kit.rect({ 0.5, 1 }, { 0, y }, { 820, 3 * 196 }, { 0.5, 1 }), children = rows }
end

-- Over the whole popup: the perks' icons fly here from their cells up to the target.
local function flyLayer()
  return {
    { name = "FlyLayer", rect = kit.rect("fill") },
    { name = "FlyTarget", rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 10, 10 }) },
    prizeViews.perk("FlyTemplate", 110),
  }
end

--- The popup of the pack named `name` (its layout name).
function packs.build(name)
  local row = assert(packs.ROWS[name], name)
  local buy = kit.button({ name = "BuyButton", text = row.price, icon = art("coin", 96), color = palette.success,
    rect = kit.rect({ 0.5, 0 }, { 0, spacing.l + 10 }, { 420, 130 }, { 0.5, 0 }) })
  local window = {
    name = "Window",
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 900, row.perks and 1400 or 1120 }),
    image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
    children = {
      ribbon(row),
      { name = "Art", rect = kit.rect({ 0.5, 1 }, { 0, -150 }, { 340, 340 }, { 0.5, 1 }),
        image = { sprite = sprites.star, preserveAspect = true, color = row.ribbon .. "55", raycast = false } },
      kit.label({ name = "Emblem", text = row.emblem, size = 170, rect = kit.rect({ 0.5, 1 }, { 0, -170 }, { 300, 300 },
        { 0.5, 1 }) }),
      -- A fan of hero cards stands taller than a row of goods: it sits higher, clear of
      -- the hero's name under it.
      row.perks and perkRows(-330) or goodsRow(row.fan and -420 or -470),
      { name = "Prizes", active = false, rect = kit.rect({ 0.5, 1 }, { 0, -470 }, { 10, 10 }, { 0.5, 1 }) },
      kit.label({ name = "CardName", text = "", size = font.body, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 0 }, { 0, 350 }, { 760, 60 }, { 0.5, 0 }) }),
      kit.label({ name = "TimeLeft", text = "", size = font.small, bold = true, color = palette.danger,
        rect = kit.rect({ 0.5, 0 }, { 0, 290 }, { 760, 50 }, { 0.5, 0 }) }),
      kit.label({ name = "Available", text = "", size = font.small, color = palette.inkSoft,
        rect = kit.rect({ 0.5, 0 }, { 0, 230 }, { 760, 50 }, { 0.5, 0 }) }),
      buy,
      kit.closeButton(30, 110),
    },
  }
  if row.fan then
    -- Where a script's hero card fan stands, over the emblem, above the goods.
    window.children[#window.children + 1] = { name = "Cards", rect = kit.rect({ 0.5, 1 }, { 0, -300 }, { 10, 10 }) }
  end
  if row.shower then
    window.children[#window.children + 1] = kit.label({ name = "CoinShower", active = false, text = "💰✨💰",
      size = 120, rect = kit.rect({ 0.5, 1 }, { 0, -160 }, { 600, 200 }, { 0.5, 1 }) })
  end
  if row.perks then
    -- A smaller emblem leaves room for three rows of perks.
    for _, child in ipairs(window.children) do
      -- The offer's own background and title pictures replace the tinted star and ribbon.
      if child.name == "Art" then
        child.rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 220, 220 }, { 0.5, 1 })
        child.image.color = "#ffffff"
      end
      if child.name == "Ribbon" then child.image.color = "#ffffff" end
      if child.name == "Emblem" then
        child.rect = kit.rect({ 0.5, 1 }, { 0, -140 }, { 180, 180 }, { 0.5, 1 })
        child.active = false
      end
    end
  end
  local templates = { packs.prizeCell(), packs.cardCell(), packs.rewardCell() }
  if row.perks then templates[#templates + 1] = packs.perkCell() end
  if row.fan then
    local fan = {}
    for key, value in pairs(shop.cardFan) do fan[key] = value end
    fan.element = { preferredWidth = 300, preferredHeight = 300 }
    templates[#templates + 1] = fan
  end
  local script = row.script == true and GIFT_SCRIPT or row.script
  local components = script and kit.scripted(row.view, script) or { { type = row.view } }
  local children = { window }
  for _, template in ipairs(templates) do children[#children + 1] = template end
  children[#children + 1] = shop.tooltip
  if row.perks then
    for _, node in ipairs(flyLayer()) do children[#children + 1] = node end
  end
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
