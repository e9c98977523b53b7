-- The offer popups that their scripts fill, in the offer packs' look (offers/packs.lua):
-- the tear-card offer (one hero card), the double offer (two packs side by side; the
-- ranking's gift is the same popup), the device's select offer (a fan of one hero's
-- cards), the grand-total activity (milestones along a bar) and the super sale (its
-- bonus on the shop's coin offers, the time left and the way to the shop). The scripts
-- and the compiled popups find the parts by the names here.
local kit = require("layouts.kit")
local heroViews = require("layouts.home.hero_views")
local packs = require("layouts.home.offers.packs")
local shop = require("layouts.home.shop")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local scripted = {}

local function offerArt(name, size) return { address = "ConfigImages/" .. name .. ".png", size = size } end

-- The ribbon over a popup. `key`, for a layout that one script serves with another,
-- names an empty marker by which the script finds the title's localised text.
local function ribbon(title, kind, key)
  return {
    name = "Ribbon",
    rect = kit.rect({ 0.5, 1 }, { 0, 40 }, { 760, 120 }, { 0.5, 1 }),
    image = { sprite = offerArt("pkg_title_" .. kind, { 760, 120 }) },
    children = {
      kit.label({ name = "Title", text = title, size = font.heading, bold = true, color = palette.onColor,
        outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 0, 4 }, { -40, 0 }) }),
      key and { name = key, active = false, rect = kit.rect("fill") } or nil,
    },
  }
end

local function closeButton(name)
  return kit.iconButton({ name = name or "CloseButton", sprite = art("close", 96),
    rect = kit.rect({ 1, 1 }, { 30, 30 }, { 110, 110 }, { 1, 1 }) })
end

local function buyButton(name, y, width)
  return kit.button({ name = name, text = "", icon = art("coin", 96), color = palette.success,
    rect = kit.rect({ 0.5, 0 }, { 0, y }, { width or 420, 130 }, { 0.5, 0 }) })
end

local function label(name, y, size, color, width)
  return kit.label({ name = name, text = "", size = size, bold = true, color = color,
    rect = kit.rect({ 0.5, 0 }, { 0, y }, { width or 760, 56 }, { 0.5, 0 }) })
end

-- The popup's clips: it grows in on "Default" and shrinks on "Close".
local function clips()
  return { kit.popIn("Window"), kit.popOut("Window", 0.2) }
end

local function popup(name, view, script, window, templates)
  local children = { window }
  for _, template in ipairs(templates) do children[#children + 1] = template end
  children[#children + 1] = shop.tooltip
  return {
    name = name,
    rect = kit.rect("fill"),
    canvas = { sortingOrder = 330 },
    image = { color = palette.dim },
    components = kit.scripted(view, script, { _hideMainUI = true }),
    clips = clips(),
    children = children,
  }
end

local function fan()
  local template = {}
  for key, value in pairs(shop.cardFan) do template[key] = value end
  return template
end

-- The popup's panel, `width` wide and `height` (else 1120) high, holding `children`.
local function window(width, children, height)
  return {
    name = "Window",
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { width, height or 1120 }),
    image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
    children = children,
  }
end

-- The burst of the offer's `kind` behind its hero or prize, `y` below the panel's top.
local function backdrop(kind, y, children)
  return { name = "Art", rect = kit.rect({ 0.5, 1 }, { 0, y }, { 460, 460 }, { 0.5, 1 }),
    image = { sprite = offerArt("pkg_bg_" .. kind, { 340, 340 }), preserveAspect = true, raycast = false },
    children = children }
end

--- The tear-card offer: the hero that won, its name, the time left and the price.
function scripted.tear()
  local panel = window(900, {
    ribbon("Revenge deal", "tear"),
    backdrop("tear", -150),
    { name = "Card", rect = kit.rect({ 0.5, 1 }, { 0, -380 }, { 10, 10 }, { 0.5, 1 }) },
    kit.label({ name = "Pitch", text = "The hero that beat you, yours to play", size = font.small,
      color = palette.inkSoft, rect = kit.rect({ 0.5, 0 }, { 0, 420 }, { 760, 50 }, { 0.5, 0 }) }),
    label("CardName", 350, font.body, palette.ink),
    label("TimeLeft", 290, font.small, palette.danger),
    buyButton("BuyButton", spacing.l + 10),
    closeButton(),
  })
  return popup("TearCardGiftView", "TearCardGiftView", "Game/Home/Offers/TearCardGift", panel,
    { packs.cardCell() })
end

-- The gift screens' two goods items, filled by their scripts: a hero card item and a
-- common item (a good's icon and count).
local function giftItem(name, view, script, children)
  return {
    name = name,
    active = false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 180, 200 }),
    image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt },
    button = { normalColor = "#ffffff", pressedColor = "#dcdcec" },
    components = kit.scripted(view, script),
    children = children,
  }
end

local function giftCard()
  return giftItem("GiftCardTemplate", "UIGiftCardView", "Game/Home/Offers/GiftCardView", {
    kit.picture({ name = "Back", sprite = art("GradeBack_0", { 248, 320 }),
      rect = kit.rect({ 0.5, 0.5 }, { 0, 10 }, { 124, 160 }) }),
    kit.picture({ name = "Role", sprite = art("card_101", { 208, 256 }),
      rect = kit.rect({ 0.5, 0.5 }, { 0, 14 }, { 96, 118 }) }),
    heroViews.stars(kit.rect({ 0.5, 1 }, { 0, -16 }, { 84, 26 }, { 0.5, 1 }), 26),
    kit.label({ name = "Count", text = "", size = font.small - 6, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 0 }, { 0, 2 }, { 170, 36 }, { 0.5, 0 }) }),
  })
end

local function giftCommon()
  return giftItem("GiftCommonTemplate", "UIGiftCommon", "Game/Home/Offers/GiftCommon", {
    { name = "Item", rect = kit.rect({ 0.5, 0.5 }, { 0, 16 }, { 120, 120 }),
      children = {
        { name = "PerksBg", active = false, rect = kit.rect("fill"),
          image = { sprite = { address = "art/perks/LoadoutPaid.svg", size = { 120, 120 } }, preserveAspect = true,
            raycast = false } },
        kit.picture({ name = "Icon", sprite = art("icon_coin", 128), rect = kit.inset(10) }),
      } },
    kit.label({ name = "Text", text = "", size = font.small - 6, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 0 }, { 0, 4 }, { 170, 40 }, { 0.5, 0 }) }),
  })
end

-- One of the double offer's two packs: its title, the saving, its goods and its price.
local function packPanel(name, x, title, buy)
  return {
    name = name,
    rect = kit.rect({ 0.5, 1 }, { x, -190 }, { 410, 760 }, { 0.5, 1 }),
    image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt },
    children = {
      kit.label({ name = "Title", text = title, size = font.body, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 1 }, { 0, -16 }, { 380, 60 }, { 0.5, 1 }) }),
      { name = "Safe", rect = kit.rect({ 0.5, 1 }, { 0, -86 }, { 300, 56 }, { 0.5, 1 }),
        image = { sprite = sprites.button, type = "sliced", color = palette.danger, raycast = false },
        children = { kit.label({ name = "Text", text = "", size = font.small - 4, bold = true,
          color = palette.onColor, rect = kit.rect("fill", { 0, 2 }) }) } },
      { name = "Goods", rect = kit.rect({ 0.5, 1 }, { 0, -160 }, { 390, 420 }, { 0.5, 1 }),
        layout = { kind = "grid", cellSize = { 180, 200 }, spacing = { 12, 12 }, align = "center" } },
      { name = "Bought", active = false, rect = kit.rect({ 0.5, 0 }, { 0, 30 }, { 360, 120 }, { 0.5, 0 }),
        image = { sprite = sprites.button, type = "sliced", color = palette.inkSoft, raycast = false },
        children = { kit.label({ name = "Text", text = "Bought", size = font.body, bold = true,
          color = palette.onColor, rect = kit.rect("fill", { 0, 2 }) }) } },
      buyButton(buy, 30, 360),
    },
  }
end

--- The double offer: a big and a small pack under one countdown. `title` names it.
function scripted.double(name, title, key)
  local panel = window(940, {
    ribbon(title, "double", key),
    packPanel("BigPanel", -212, "Big pack", "BigBuy"),
    packPanel("SmallPanel", 212, "Small pack", "SmallBuy"),
    label("UpTime", 80, font.small, palette.danger),
    closeButton(),
  })
  return popup(name, "UIDoubleGift", "Game/Home/Offers/DoubleGift", panel, { giftCard(), giftCommon(), fan() })
end

--- The device's own select offer: a fan of one hero's cards, their count and the price.
function scripted.localSelect()
  local panel = window(900, {
    ribbon("Hero pick", "select"),
    backdrop("select", -150),
    { name = "Cards", rect = kit.rect({ 0.5, 1 }, { 0, -380 }, { 10, 10 }, { 0.5, 1 }) },
    label("CardCount", 410, font.body, palette.ink),
    label("CardName", 350, font.body, palette.ink),
    label("TimeLeft", 290, font.small, palette.danger),
    buyButton("BuyButton", spacing.l + 10),
    closeButton(),
  })
  return popup("UILocalSelectGiftView", "UILocalSelectGiftView", "Game/Home/Offers/LocalSelectGift", panel,
    { fan() })
end

-- Where a milestone's prize cell goes: the reward cell at two thirds of its size.
local function prize()
  local node = { name = "Prize", rect = kit.rect({ 0.5, 1 }, { 0, -70 }, { 10, 10 }, { 0.5, 0.5 }) }
  node.rect.scale = 0.62
  return node
end

-- A milestone of the grand-total bar: its points, its prize and its claim button.
local function milestone()
  return {
    name = "PointTemplate",
    active = false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 195, 330 }),
    element = { preferredWidth = 195, preferredHeight = 330 },
    components = { { type = "GrandTotalPointItem" } },
    children = {
      { name = "Collect", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 150, 330 }),
        clips = {
          { name = "Default", length = 0.1, curves = { { path = "Done", property = "active", step = true,
            keys = { { 0, 1 } } } } },
          { name = "Hide", length = 0.1, curves = { { path = "Done", property = "active", step = true,
            keys = { { 0, 0 } } } } },
          kit.scaleClip("Play", 0.4, "Done", { { 0, 1.6 }, { 0.4, 1 } }, "once"),
        },
        children = {
          prize(),
          kit.label({ name = "Count", text = "", size = font.small - 6, bold = true, color = palette.ink,
            rect = kit.rect({ 0.5, 1 }, { 0, -130 }, { 150, 40 }, { 0.5, 1 }) }),
          { name = "Dot", rect = kit.rect({ 0.5, 0.5 }, { 0, -20 }, { 46, 46 }),
            image = { sprite = sprites.redDot, color = palette.gold, preserveAspect = true, raycast = false } },
          kit.label({ name = "Ticket", text = "", size = font.small - 4, bold = true, color = palette.ink,
            rect = kit.rect({ 0.5, 0 }, { 0, 60 }, { 150, 44 }, { 0.5, 0 }) }),
          kit.button({ name = "Claim", text = "Claim", size = font.small - 6, color = palette.success,
            rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 140, 60 }, { 0.5, 0 }) }),
          kit.picture({ name = "Done", active = false, sprite = art("check", 60), color = palette.success,
            rect = kit.rect({ 0.5, 0.5 }, { 0, -20 }, { 56, 56 }) }),
        } },
    },
  }
end

--- The grand-total activity: the points earned, the time left, the milestones along the
--- bar and the claim buttons. `thanks` is the popup that thanks the player at the end.
function scripted.grandTotal(name, title, key)
  local bar = {
    name = "Progress",
    rect = kit.rect({ 0.5, 1 }, { 0, -480 }, { 780, 30 }, { 0.5, 1 }),
    image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt },
    components = { { type = "Scrollbar", interactable = false } },
    children = {
      { name = "Fill", rect = kit.rect("fill"), image = { sprite = sprites.row, type = "filled",
        fillMethod = "horizontal", fillAmount = 0, color = palette.gold, raycast = false } },
    },
  }
  local panel = window(940, {
    ribbon(title, "stage", key),
    kit.label({ name = "Ticket", text = "", size = font.heading, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 1 }, { 0, -170 }, { 760, 80 }, { 0.5, 1 }) }),
    kit.label({ name = "Hint", text = "Every battle earns points: 3 a win, 1 a loss", size = font.small,
      color = palette.inkSoft, rect = kit.rect({ 0.5, 1 }, { 0, -250 }, { 760, 50 }, { 0.5, 1 }) }),
    -- The milestones in columns of equal width, so that each sits over its place on the bar.
    { name = "Points", rect = kit.rect({ 0.5, 1 }, { 0, -310 }, { 780, 330 }, { 0.5, 1 }),
      layout = { kind = "horizontal", spacing = 0, align = "center", controlWidth = false, controlHeight = false,
        expandWidth = false, expandHeight = false } },
    bar,
    label("EndTime", 260, font.small, palette.danger),
    kit.button({ name = "ClaimButton", text = "Claim", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l + 10 }, { 420, 130 }, { 0.5, 0 }) }),
    kit.button({ name = "UnClaimButton", text = "Keep playing", color = palette.inkSoft,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l + 10 }, { 420, 130 }, { 0.5, 0 }) }),
    closeButton(),
  })
  return popup(name, "UIGrandTotalView", "Game/Home/Offers/GrandTotal", panel,
    { milestone(), packs.rewardCell() })
end

-- The super sale's heaps of coins: the script shows the small one for a modest bonus
-- and the big one for a generous one.
local function saleIcons()
  return {
    name = "Icons",
    active = false,
    rect = kit.rect("fill"),
    children = {
      kit.picture({ name = "Small", sprite = offerArt("sale_coins_1", { 200, 200 }) }),
      kit.picture({ name = "Big", sprite = offerArt("sale_coins_2", { 200, 200 }) }),
    },
  }
end

--- The super sale: a heap of coins on its burst with the bonus on a tag, what the sale
--- does, the time left and the button that leads to the shop. While the popup shows,
--- the heap bobs ("Idle").
function scripted.superSale()
  local panel = window(900, {
    ribbon("Super sale", "sale"),
    backdrop("sale", -130, {
      kit.picture({ name = "SaleIcon", sprite = offerArt("sale_coins_1", { 200, 200 }),
        rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 260, 260 }) }),
    }),
    { name = "Share", rect = kit.rect({ 0.5, 1 }, { 250, -150 }, { 230, 110 }, { 0.5, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.danger, raycast = false },
      children = { kit.label({ name = "Value", text = "", size = font.heading, bold = true,
        color = palette.onColor, outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 0, 4 }) }) } },
    kit.label({ name = "Pitch", text = "More coins in every coin offer", size = font.body, bold = true,
      color = palette.ink, rect = kit.rect({ 0.5, 0 }, { 0, 370 }, { 780, 60 }, { 0.5, 0 }) }),
    label("EndTime", 300, font.small, palette.danger),
    kit.button({ name = "GoShop", text = "To the shop", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l + 10 }, { 460, 130 }, { 0.5, 0 }) }),
    closeButton(),
  }, 1060)
  local root = popup("UISuperSaleView", "UISuperSaleView", "Game/Home/Offers/SuperSale", panel, { saleIcons() })
  root.clips[#root.clips + 1] = kit.scaleClip("Idle", 1.6, "Window/Art/SaleIcon",
    { { 0, 1 }, { 0.8, 1.08 }, { 1.6, 1 } }, "loop")
  return root
end

return scripted
