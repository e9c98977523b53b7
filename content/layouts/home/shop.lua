-- The shop tab: a scrolling column of offers under the title. The perks box stands
-- first; the page's script fills the offers from the server, copying one cell template
-- a kind (single, multiple, blind box) into the list. The compiled cells find their
-- parts by the names here.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt
local heroViews = require("layouts.home.hero_views")

local shop = {}

local WIDTH = 960
local TOP, BOTTOM = 330, 260

-- The price button: a coin and the price on the primary colour.
local function priceButton(name, rect)
  local button = kit.button({ name = name, text = "", color = palette.primary, rect = rect })
  button.children[#button.children + 1] = kit.icon({ name = "Coin", sprite = art("coin", 96),
    rect = kit.rect({ 0, 0.5 }, { 22, 0 }, { 68, 68 }, { 0, 0.5 }) })
  button.children[#button.children + 1] = kit.label({ name = "Price", text = "", size = font.button, bold = true,
    color = palette.onColor, outline = 3, outlineColor = palette.shadow,
    rect = kit.rect("fill", { 36, 4 }, { -96, 0 }) })
  return button
end

-- What covers a button while its purchase runs, and the mark of a sold-out offer.
local function buyState(rect)
  return {
    -- Dark enough that the price under it does not show through its "…".
    kit.hidden({ name = "MaskBuyBtn", rect = rect,
      image = { sprite = sprites.button, type = "sliced", color = "#1d1b4bf4" },
      children = { kit.label({ name = "Label", text = "…", size = font.heading, bold = true,
        color = palette.onColor }) } }),
    kit.hidden({ name = "PurchasedImg", rect = rect,
      image = { sprite = sprites.button, type = "sliced", color = palette.success, raycast = false },
      children = { kit.label({ name = "Label", text = "Purchased ✓", size = font.small, bold = true,
        color = palette.onColor }) } }),
  }
end

-- The body every cell shares: a ribbon title, the goods area and the buy column.
local function cell(name, viewType, height, goods, extra)
  local buyRect = kit.rect({ 1, 0 }, { -spacing.l, spacing.l }, { 300, 120 }, { 1, 0 })
  local children = {
    kit.label({ name = "Title", text = "", size = font.body, bold = true, color = palette.ink, align = "left",
      rect = kit.rect({ 0, 1 }, { spacing.l, -spacing.m }, { 600, 60 }, { 0, 1 }) }),
    kit.label({ name = "AvailableText", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 1, 0 }, { -spacing.l, 176 }, { 300, 44 }, { 1, 0 }) }),
    priceButton("BuyBtn", buyRect),
  }
  for _, node in ipairs(goods) do children[#children + 1] = node end
  for _, node in ipairs(extra or {}) do children[#children + 1] = node end
  for _, node in ipairs(buyState(buyRect)) do children[#children + 1] = node end
  return {
    name = name,
    active = false,
    rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { WIDTH, height }, { 0.5, 1 }),
    element = { preferredWidth = WIDTH, preferredHeight = height },
    image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
    components = { { type = viewType } },
    children = children,
  }
end

-- A goods picture that can be tapped for its tooltip.
local function goodsIcon(name, rect, sprite)
  return {
    name = name,
    rect = rect,
    image = { sprite = sprite or art("icon_coin", 160), preserveAspect = true },
    button = { normalColor = "#ffffff", pressedColor = "#dcdcec" },
  }
end

-- The middle of a cell's goods back (below), where its single good is drawn.
local GOODS_CENTRE = { spacing.l + 260, spacing.l + 140 }

local function goodsBack(rect)
  return { name = "GoodsBack", rect = rect,
    image = { sprite = sprites.row, type = "sliced", color = "#eaf0ff", raycast = false } }
end

shop.single = cell("SingleCell", "UIShopSingleView", 420, {
  goodsBack(kit.rect({ 0, 0 }, { spacing.l, spacing.l }, { 520, 280 }, { 0, 0 })),
  goodsIcon("NotCardImg", kit.rect({ 0, 0 }, GOODS_CENTRE, { 160, 160 }, { 0.5, 0.5 })),
})
shop.single.clips = {
  default = "Default",
  kit.scaleClip("Default", 0.5, "", { { 0, 0.94 }, { 0.25, 1.03 }, { 0.5, 1 } }, "once"),
}

-- A product slot of the multiple cell: its icon and its "X n" count.
local function slot(i)
  return {
    name = "Slot" .. i,
    rect = kit.rect({ 0, 0.5 }, { 60 + (i - 1) * 175, 0 }, { 160, 220 }),
    image = { sprite = sprites.row, type = "sliced", color = "#eaf0ff", raycast = false },
    children = {
      goodsIcon("Icon", kit.rect({ 0.5, 0.5 }, { 0, 10 }, { 130, 130 })),
      kit.hidden(kit.label({ name = "Count", text = "", size = font.small, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 0 }, { 0, 6 }, { 160, 44 }, { 0.5, 0 }) })),
    },
  }
end

shop.multiple = cell("MultipleCell", "UIShopMultipleView", 440, {
  { name = "Slots", rect = kit.rect({ 0, 0 }, { spacing.l, spacing.l }, { 580, 290 }, { 0, 0 }),
    children = { slot(1), slot(2), slot(3) } },
  -- The icon that flies for spins and on-fire games.
  kit.hidden(goodsIcon("NotCardImg", kit.rect({ 1, 0 }, { -190, 220 }, { 120, 120 }), art("icon_spin", 160))),
}, {
  priceButton("BuyTimesBtn", kit.rect({ 1, 0 }, { -spacing.l, spacing.l }, { 300, 120 }, { 1, 0 })),
})

-- The blind box: a mystery box whose good is drawn when it is bought.
shop.blindBox = cell("BlindBoxCell", "UIShopBlindboxView", 420, {
  goodsBack(kit.rect({ 0, 0 }, { spacing.l, spacing.l }, { 520, 280 }, { 0, 0 })),
  goodsIcon("NotCardImg", kit.rect({ 0, 0 }, GOODS_CENTRE, { 190, 190 }, { 0.5, 0.5 }), art("box_20001", 190)),
  -- The question mark at the box's upper right corner.
  kit.label({ name = "Hint", text = "?", size = font.title, bold = true, color = palette.gem, outline = 4,
    outlineColor = palette.onColor, rect = kit.rect({ 0, 0 }, { 395, 265 }, { 90, 90 }, { 0.5, 0.5 }) }),
  kit.hidden({ name = "Prize", rect = kit.rect({ 0, 0 }, GOODS_CENTRE, { 160, 160 }, { 0.5, 0.5 }),
    image = { sprite = art("icon_coin", 160), preserveAspect = true, raycast = false } }),
})

-- The perks box: a fixed offer that sends its own purchase.
shop.perksBox = {
  name = "PerksBox",
  rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { WIDTH, 300 }, { 0.5, 1 }),
  element = { preferredWidth = WIDTH, preferredHeight = 300 },
  image = { sprite = sprites.panel, type = "sliced", color = "#fff4d6" },
  components = { { type = "UIShopPreksBoxView" } },
  children = {
    kit.icon({ name = "Box", sprite = art("box_20001", 200),
      rect = kit.rect({ 0, 0.5 }, { spacing.l, 0 }, { 200, 200 }, { 0, 0.5 }) }),
    kit.label({ name = "Title", text = "Perks box", size = font.body, bold = true, color = palette.ink,
      align = "left", rect = kit.rect({ 0, 1 }, { 270, -spacing.l }, { 380, 60 }, { 0, 1 }) }),
    kit.label({ name = "Note", text = "Three perks of a surprise kind", size = font.small, color = palette.inkSoft,
      align = "left", rect = kit.rect({ 0, 1 }, { 270, -110 }, { 360, 90 }, { 0, 1 }) }),
    (function()
      local button = priceButton("PerksBoxButton", kit.rect({ 1, 0.5 }, { -spacing.l, 0 }, { 300, 120 }, { 1, 0.5 }))
      button.children[#button.children].text.value = "500"
      button.children[#button.children + 1] = kit.hidden({ name = "Cover", rect = kit.rect("fill"),
        image = { sprite = sprites.button, type = "sliced", color = "#1d1b4bb0" } })
      return button
    end)(),
  },
}

-- The tooltip of a tapped good: its name and what it does.
shop.tooltip = {
  name = "ClickInfo",
  active = false,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 560, 200 }),
  canvas = { sortingOrder = 360 },
  components = kit.scripted("UIClickInfoView", "Game/Home/Shop/ClickInfo"),
  children = {
    { name = "Back", rect = kit.rect("fill"), image = { sprite = sprites.panel, type = "sliced",
      color = palette.night } },
    kit.label({ name = "Name", text = "", size = font.small, bold = true, color = palette.gold,
      rect = kit.rect({ 0.5, 1 }, { 0, -spacing.m }, { 500, 50 }, { 0.5, 1 }) }),
    kit.label({ name = "Info", text = "", size = 26, color = palette.onColor,
      rect = kit.rect("fill", { 0, -30 }, { -48, -90 }) }),
    { name = "Close", rect = kit.rect("fill"), image = { color = "#ffffff00" },
      button = { normalColor = "#ffffff", pressedColor = "#ffffff" } },
  },
}

-- A fan of card copies, which the cells copy for a hero card offer; the multiple
-- cell's slots take a smaller one.
local function cardFan(name, scale)
  local panel = { name = "Panel", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 10, 10 }) }
  panel.rect.scale = scale
  return {
  name = name,
  active = false,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 10, 10 }),
  components = { { type = "UIMultipleCardView", _distance = 380 * scale } },
  children = {
    panel,
    heroViews.cardWidget("CardTemplate"),
    kit.hidden({ name = "CountPanel", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 64, 64 }),
      image = { sprite = sprites.redDot, preserveAspect = true, raycast = false },
      children = { kit.label({ name = "Value", text = "", size = 30, bold = true, color = palette.onColor }) } }),
    kit.hidden({ name = "Button", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 220 * scale, 280 * scale }),
      image = { color = "#ffffff00" }, button = { normalColor = "#ffffff", pressedColor = "#ffffff" } }),
  },
  }
end
shop.cardFan = cardFan("CardFan", 1)
shop.slotFan = cardFan("SlotFan", 0.62)


-- The perk packs row: a tap on a perk opens its two packs.
local PACK_PERKS = { 203, 205, 206, 208 }
local function perkArt(name, size)
  return { address = "art/perks/" .. name .. ".svg", size = { size or 128, size or 128 } }
end

function shop.packRow()
  local children = {
    kit.label({ name = "Title", text = "Perk packs", size = font.body, bold = true, color = palette.ink,
      align = "left", rect = kit.rect({ 0, 1 }, { spacing.l, -spacing.m }, { 600, 60 }, { 0, 1 }) }),
  }
  for i, id in ipairs(PACK_PERKS) do
    children[#children + 1] = {
      name = "Pack" .. id,
      rect = kit.rect({ 0, 0 }, { 60 + (i - 1) * 220, spacing.l }, { 170, 170 }, { 0, 0 }),
      image = { sprite = perkArt("LoadoutPaid", 170), preserveAspect = true },
      button = { normalColor = "#ffffff", pressedColor = "#dcdcec" },
      children = { kit.icon({ name = "Icon", sprite = perkArt("perk_" .. id, 128), rect = kit.inset(22) }) },
    }
  end
  return {
    name = "PerkPacks",
    rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { WIDTH, 300 }, { 0.5, 1 }),
    element = { preferredWidth = WIDTH, preferredHeight = 300 },
    image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
    children = children,
  }
end

-- One pack of the perk pack panel: five icons of the perk, the pack's size, its name
-- and its price; the big pack wears the corner ribbon.
local packIcon = {
  name = "Template",
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 110, 110 }),
  image = { sprite = perkArt("LoadoutPaid", 132), preserveAspect = true, raycast = false },
  components = { { type = "UIPropsItem" } },
  children = {
    kit.picture({ name = "Icon", sprite = perkArt("perk_201"), rect = kit.inset(14) }),
    kit.hidden({ name = "Count", rect = kit.rect({ 1, 1 }, { 8, 8 }, { 48, 48 }, { 1, 1 }),
      image = { sprite = sprites.redDot, preserveAspect = true, raycast = false },
      children = { kit.label({ name = "Value", text = "", size = 24, bold = true, color = palette.onColor }) } }),
    kit.picture({ name = "FreeBack", sprite = perkArt("LoadoutFree"), active = false }),
  },
}

local packCell = {
  name = "Template",
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 400, 540 }),
  element = { preferredWidth = 400, preferredHeight = 540 },
  image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
  components = { { type = "UIBuyPropsItem", _distance = 420 } },
  children = {
    { name = "Icons", rect = kit.rect({ 0.5, 1 }, { 0, -150 }, { 10, 10 }), children = { packIcon } },
    kit.hidden({ name = "CountPanel", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 90, 60 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.secondary, raycast = false },
      children = { kit.label({ name = "Value", text = "", size = 32, bold = true, color = palette.onColor }) } }),
    kit.label({ name = "Name", text = "", size = font.body, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 0 }, { 0, 170 }, { 380, 60 }, { 0.5, 0 }) }),
    priceButton("BuyButton", kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 300, 110 }, { 0.5, 0 })),
    kit.hidden({ name = "TopLeft", rect = kit.rect({ 0, 1 }, { -10, 10 }, { 190, 60 }, { 0, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.danger, raycast = false },
      children = { kit.label({ name = "Label", text = "Best value", size = 26, bold = true,
        color = palette.onColor }) } }),
  },
}

--- The perk pack panel over the page.
shop.packPanel = {
  name = "BuyPropView",
  active = false,
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 320 },
  image = { color = palette.dim },
  components = { { type = "UIBuyPorpView" } },
  children = {
    {
      name = "Window",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 960, 900 }),
      image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
      children = {
        kit.label({ name = "Title", text = "Perk packs", size = font.heading, bold = true, color = palette.ink,
          rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { 700, 80 }, { 0.5, 1 }) }),
        kit.counter({ name = "Coins", icon = art("coin", 96), value = "0", plus = true,
          rect = kit.rect({ 0.5, 1 }, { 0, -130 }, { 330, 80 }, { 0.5, 1 }) }),
        { name = "Packs", rect = kit.rect("fill", { 0, -120 }, { -60, -340 }),
          layout = { kind = "horizontal", spacing = spacing.l, padding = { 40, 40, 0, 0 },
            expandWidth = false, expandHeight = false },
          children = { packCell } },
        kit.closeButton(20, 110),
      },
    },
  },
}

-- The month card's entry: what it gives, and the button that opens its panel.
shop.monthCardRow = {
  name = "MonthCard",
  rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { WIDTH, 240 }, { 0.5, 1 }),
  element = { preferredWidth = WIDTH, preferredHeight = 240 },
  image = { sprite = sprites.panel, type = "sliced", color = "#e8f0ff" },
  children = {
    kit.label({ name = "Icon", text = "📅", size = 110, rect = kit.rect({ 0, 0.5 }, { spacing.l, 0 }, { 160, 160 },
      { 0, 0.5 }) }),
    kit.label({ name = "Title", text = "Month card", size = font.body, bold = true, color = palette.ink,
      align = "left", rect = kit.rect({ 0, 1 }, { 230, -spacing.l }, { 400, 60 }, { 0, 1 }) }),
    kit.label({ name = "Note", text = "100 coins and a protection card every day", size = font.small,
      color = palette.inkSoft, align = "left", rect = kit.rect({ 0, 1 }, { 230, -92 }, { 430, 130 }, { 0, 1 }) }),
    kit.button({ name = "MonthCardButton", text = "Open", color = palette.secondary,
      rect = kit.rect({ 1, 0.5 }, { -spacing.l, 0 }, { 260, 110 }, { 1, 0.5 }) }),
  },
}

-- The super sale's banner: the bonus share on the coin offers and the time left. Its
-- view hides it unless a sale runs for the player.
shop.superSale = {
  name = "SuperSale",
  rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { WIDTH, 200 }, { 0.5, 1 }),
  element = { preferredWidth = WIDTH, preferredHeight = 200 },
  image = { sprite = sprites.panel, type = "sliced", color = palette.danger, raycast = false },
  components = { { type = "UIShopSuperSaleView" } },
  children = {
    kit.label({ name = "Icon", text = "💰", size = 110, rect = kit.rect({ 0, 0.5 }, { spacing.l, 0 }, { 150, 150 },
      { 0, 0.5 }) }),
    kit.label({ name = "Title", text = "Super sale", size = font.heading, bold = true, color = palette.onColor,
      outline = 3, outlineColor = palette.shadow, align = "left",
      rect = kit.rect({ 0, 1 }, { 200, -spacing.m }, { 420, 80 }, { 0, 1 }) }),
    kit.label({ name = "Note", text = "More coins in every coin offer", size = font.small, color = palette.onColor,
      align = "left", rect = kit.rect({ 0, 0 }, { 200, spacing.m }, { 420, 90 }, { 0, 0 }) }),
    {
      name = "Share",
      rect = kit.rect({ 1, 1 }, { -spacing.l, -spacing.m }, { 240, 100 }, { 1, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.gold, raycast = false },
      children = {
        kit.label({ name = "Plus", text = "+", size = font.heading, bold = true, color = palette.ink,
          rect = kit.rect({ 0, 0.5 }, { 16, 0 }, { 50, 90 }, { 0, 0.5 }) }),
        kit.label({ name = "SaleValue", text = "", size = font.heading, bold = true, color = palette.ink,
          rect = kit.rect("fill", { 20, 0 }, { -50, 0 }) }),
      },
    },
    kit.label({ name = "EndTime", text = "", size = font.small, bold = true, color = palette.onColor,
      rect = kit.rect({ 1, 0 }, { -spacing.l, spacing.m }, { 300, 60 }, { 1, 0 }) }),
  },
}

-- The coin offers: bags of coins side by side, each with its picture, the coins it holds,
-- the super sale's share while the sale runs for the player, and its price. The page's
-- script copies the cell once an offer into the row.
local COIN_CELL = { 300, 400 }
shop.coinCell = {
  name = "CoinCell",
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, COIN_CELL),
  element = { preferredWidth = COIN_CELL[1], preferredHeight = COIN_CELL[2] },
  image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
  components = kit.scripted("UICoinItemView", "Game/Home/Shop/CoinItem"),
  children = {
    kit.picture({ name = "Icon", sprite = { address = "ConfigImages/sale_coins_1.png", size = { 200, 200 } },
      rect = kit.rect({ 0.5, 1 }, { 0, -spacing.s }, { 170, 170 }, { 0.5, 1 }) }),
    kit.label({ name = "Coins", text = "", size = font.heading, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 1 }, { 0, -190 }, { 280, 64 }, { 0.5, 1 }) }),
    kit.hidden({ name = "Sale", rect = kit.rect({ 1, 1 }, { -10, -10 }, { 130, 56 }, { 1, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.danger, raycast = false },
      children = { kit.label({ name = "Value", text = "", size = font.small, bold = true, color = palette.onColor,
        rect = kit.rect("fill", { 0, 2 }) }) } }),
    priceButton("BuyBtn", kit.rect({ 0.5, 0 }, { 0, spacing.m }, { 250, 110 }, { 0.5, 0 })),
    kit.hidden({ name = "PurchasedImg", rect = kit.rect({ 0.5, 0 }, { 0, spacing.m }, { 250, 110 }, { 0.5, 0 }),
      image = { sprite = sprites.pill, type = "sliced", color = palette.inkSoft, raycast = false },
      children = { kit.label({ name = "Label", text = "Sold out", size = font.small, bold = true,
        color = palette.onColor }) } }),
  },
}

shop.coinRow = {
  name = "CoinOffers",
  rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { WIDTH, COIN_CELL[2] }, { 0.5, 1 }),
  element = { preferredWidth = WIDTH, preferredHeight = COIN_CELL[2] },
  layout = { kind = "horizontal", spacing = spacing.m, align = "center", expandWidth = false,
    expandHeight = false },
}

-- An activity's entry on the page: its picture, what it is, and the button that opens it.
local function activityRow(name, icon, title, note, button, color)
  return {
    name = name,
    rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { WIDTH, 220 }, { 0.5, 1 }),
    element = { preferredWidth = WIDTH, preferredHeight = 220 },
    image = { sprite = sprites.panel, type = "sliced", color = color },
    children = {
      kit.label({ name = "Icon", text = icon, size = 110, rect = kit.rect({ 0, 0.5 }, { spacing.l, 0 }, { 160, 160 },
        { 0, 0.5 }) }),
      kit.label({ name = "Title", text = title, size = font.body, bold = true, color = palette.ink,
        align = "left", rect = kit.rect({ 0, 1 }, { 230, -spacing.l }, { 400, 60 }, { 0, 1 }) }),
      kit.label({ name = "Note", text = note, size = font.small, color = palette.inkSoft, align = "left",
        rect = kit.rect({ 0, 1 }, { 230, -100 }, { 400, 90 }, { 0, 1 }) }),
      kit.button({ name = button, text = "Open", color = palette.secondary,
        rect = kit.rect({ 1, 0.5 }, { -spacing.l, 0 }, { 260, 110 }, { 1, 0.5 }) }),
    },
  }
end

shop.lotteryRow = activityRow("Lottery", "🎟", "Lucky tickets", "Trade the tickets you win for a scratch card",
  "LotteryButton", "#fff3d6")
shop.stageGiftRow = activityRow("StageGift", "🎁", "Stage deal", "Three stages in order, the first one free",
  "StageGiftButton", "#e9fff0")

--- The page: `rect` places it in the home panel.
function shop.page(rect)
  local templates = {
    name = "Templates",
    active = false,
    rect = kit.rect("fill"),
    children = { shop.single, shop.multiple, shop.blindBox, shop.cardFan, shop.slotFan, shop.coinCell,
      heroViews.cardWidget("FlyCard") },
  }
  for _, template in ipairs(templates.children) do template.active = true end
  return kit.page({
    name = "ShopPage",
    rect = rect,
    background = false,
    title = "Shop",
    components = kit.scripted("UIShopPagePresenter", "Game/Home/ShopPage"),
    children = {
      {
        name = "ShopRegion",
        rect = kit.rect("fill", { 0, (BOTTOM - TOP) / 2 }, { 0, -(TOP + BOTTOM) }),
        image = { color = "#ffffff01" },
        mask = "rect",
        scroll = { content = "ShopItems", vertical = true, movement = "elastic" },
        children = {
          {
            name = "ShopItems",
            rect = { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, pos = { 0, 0 }, size = { 0, 0 } },
            layout = { kind = "vertical", spacing = spacing.m, padding = { 60, 60, spacing.m, 120 },
              expandHeight = false, expandWidth = false },
            fit = { vertical = "preferred" },
            children = { shop.superSale, shop.coinRow, shop.perksBox, shop.lotteryRow, shop.stageGiftRow,
              shop.monthCardRow, shop.packRow() },
          },
        },
      },
      templates,
      shop.tooltip,
      shop.packPanel,
    },
  })
end

return shop
