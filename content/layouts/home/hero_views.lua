-- The hero page's views over the card select page: the card detail with its offers and
-- skins, the play confirmation of a resting hero, and the card widget they show. The
-- compiled views find their parts by the names here.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites
local art = theme.homeArt

local views = {}

local function window(size, children)
  return {
    name = "Window",
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, size),
    image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
    children = children,
  }
end

local function closeButton()
  return kit.iconButton({ name = "CloseButton", sprite = art("close", 96),
    rect = kit.rect({ 1, 1 }, { 20, 20 }, { 110, 110 }, { 1, 1 }) })
end

--- A pill with a caption, for labels that sit on the white window.
local function tag(name, rect, color, textColor, size, caption)
  local children = { kit.label({ name = "Text", text = "", size = size or font.small, bold = true,
    color = textColor or palette.onColor, rect = kit.rect("fill", { 0, 2 }, { -24, 0 }) }) }
  if caption then
    -- A fixed caption on the left, the value on the right.
    children[1].rect = kit.rect("fill", { 90, 2 }, { -200, 0 })
    children[1].text.align = "right"
    children[2] = kit.label({ name = "Caption", text = caption, size = size or font.small, color = palette.ink,
      align = "left", rect = kit.rect("fill", { -80, 2 }, { -200, 0 }) })
  end
  return { name = name, rect = rect, image = { sprite = sprites.row, type = "sliced", color = color, raycast = false },
    children = children }
end

--- A card's row of three stars, `size` pixels each, left, centre and right of `rect`;
--- the card's star view lights as many as the card has.
function views.stars(rect, size)
  local function star(name, x)
    return kit.icon({ name = name, sprite = sprites.star, rect = kit.rect({ x, 0.5 }, { 0, 0 }, { size, size }) })
  end
  return { name = "Stars", rect = rect, components = { { type = "UICardStarView" } },
    children = { star("Star1", 0), star("Star2", 0.5), star("Star3", 1) } }
end

--- The card widget: grade back, hero picture, stars and a count; its script draws it.
views.CARD = { 200, 256 }
function views.cardWidget(name, active)
  local size = views.CARD
  return {
    name = name or "CardTemplate",
    active = active or false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, size),
    components = kit.scripted("UICardView", "Game/Home/CardWidget"),
    children = {
      kit.picture({ name = "Back", sprite = art("GradeBack_0", { 248, 320 }), rect = kit.rect("fill") }),
      kit.picture({ name = "Role", sprite = art("card_101", { 208, 256 }),
        rect = kit.rect({ 0.5, 0.5 }, { 0, 14 }, { 164, 200 }) }),
      views.stars(kit.rect({ 0.5, 1 }, { 0, -12 }, { 110, 34 }, { 0.5, 1 }), 34),
      kit.label({ name = "Count", text = "", size = font.small, bold = true, color = palette.onColor, outline = 3,
        outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, 8 }, { 180, 40 }, { 0.5, 0 }) }),
    },
  }
end

--- A skin cell of a carousel: a frame that lights when selected and the skin's picture.
function views.skinCell(size)
  return {
    name = "CellTemplate",
    active = false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, size),
    image = { color = "#ffffff00" },
    button = { normalColor = "#ffffff", pressedColor = "#dcdcec" },
    children = {
      { name = "Frame",
        rect = kit.rect("fill"), image = { sprite = sprites.button, type = "sliced", raycast = false } },
      kit.picture({ name = "Icon", sprite = art("card_101", { 208, 256 }),
        rect = kit.rect("fill", { 0, 0 }, { -24, -24 }) }),
    },
  }
end

local function stateLabel(name, text, color)
  return { name = name, active = false, rect = kit.rect("fill"),
    image = { sprite = sprites.pill, type = "sliced", color = palette.indigo, raycast = false },
    children = { kit.label({ name = "Caption", text = text, size = font.small, bold = true, color = color }) } }
end

--- The skin button's four states, at most one shown.
function views.skinButton(rect)
  return {
    name = "SkinButton",
    rect = rect,
    components = { { type = "UISkinBtnController" } },
    children = {
      kit.button({ name = "SelectButton", text = "Use", active = false, color = palette.success, size = font.small,
        rect = kit.rect("fill") }),
      stateLabel("Selected", "Equipped", palette.gold),
      stateLabel("Locked", "Locked", palette.onColor),
      kit.button({ name = "BuyButton", text = "Get", active = false, color = palette.gold, size = font.small,
        textColor = palette.ink, rect = kit.rect("fill") }),
    },
  }
end

local function buyButton(name, text, pos)
  return {
    name = name,
    rect = kit.rect({ 0.5, 1 }, pos, { 400, 180 }, { 0.5, 1 }),
    children = {
      kit.label({ name = "What", text = text, size = font.small, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 400, 50 }, { 0.5, 1 }) }),
      kit.button({ name = name .. "Button", text = "", color = palette.primary, size = font.button,
        rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 360, 116 }, { 0.5, 0 }) }),
    },
  }
end

local function offerButton(name, pos)
  return kit.button({ name = name, text = "", active = false, color = palette.secondary, size = font.small,
    rect = kit.rect({ 0.5, 1 }, pos, { 360, 120 }, { 0.5, 1 }) })
end

local detailCard = {
  name = "Card",
  rect = kit.rect("fill", { 0, 0 }, { 0, 0 }),
  children = {
    kit.label({ name = "Name", text = "", size = font.heading, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 1 }, { 0, -40 }, { 760, 80 }, { 0.5, 1 }) }),
    -- The portrait's slot; the portrait stands in it at its hero's height (89 unless listed).
    { name = "PersonArea", rect = kit.rect({ 0, 1 }, { 240, -385 }, { 400, 490 }),
      children = { { name = "Person", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 400, 490 }),
        children = { kit.picture({ name = "Portrait", sprite = art("card_101", { 416, 512 }),
          rect = kit.rect({ 0.5, 0.5 }, { 0, -89 }, { 400, 490 }) }) } } } },
    -- Light tags: the grade colours their texts.
    tag("Rarity", kit.rect({ 1, 1 }, { -40, -150 }, { 440, 76 }, { 1, 1 }), "#eef0ff", palette.ink),
    tag("Charging", kit.rect({ 1, 1 }, { -40, -246 }, { 440, 76 }, { 1, 1 }), "#eef0ff", palette.ink, nil, "Energy"),
    kit.label({ name = "Desc", text = "", size = font.small, color = palette.ink, align = "left", valign = "top",
      rect = kit.rect({ 1, 1 }, { -40, -350 }, { 440, 280 }, { 1, 1 }) }),
    {
      name = "Fan",
      rect = kit.rect({ 0.5, 1 }, { 0, -650 }, { 900, 300 }, { 0.5, 1 }),
      children = {
        { name = "Cards", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 10, 10 }) },
        { name = "OneRest", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 10, 10 }),
          children = { { name = "One", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 10, 10 }) } } },
        views.cardWidget("CardTemplate"),
      },
    },
    { name = "Count", active = false, rect = kit.rect({ 0.5, 1 }, { 190, -650 }, { 90, 90 }, { 0.5, 1 }),
      image = { sprite = sprites.redDot, preserveAspect = true, raycast = false },
      children = {
        kit.label({ name = "Value", text = "", size = font.small, bold = true, color = palette.onColor }),
      } },
    {
      name = "Buy",
      rect = kit.rect({ 0.5, 1 }, { 0, -950 }, { 900, 180 }, { 0.5, 1 }),
      children = {
        buyButton("One", "1 copy", { -220, 0 }),
        buyButton("Five", "5 copies", { 220, 0 }),
        kit.label({ name = "Was", text = "", size = font.small, color = "#8a8aa8",
          rect = kit.rect({ 0.5, 1 }, { 370, -2 }, { 120, 44 }, { 0.5, 1 }) }),
        tag("Ad", kit.rect({ 0.5, 1 }, { 0, -60 }, { 700, 90 }, { 0.5, 1 }), palette.secondary),
        tag("NoBuyOne", kit.rect({ 0.5, 1 }, { 0, -10 }, { 820, 70 }, { 0.5, 1 }), palette.indigo),
        tag("NoBuyFive", kit.rect({ 0.5, 1 }, { 0, -90 }, { 820, 90 }, { 0.5, 1 }), palette.indigo),
        offerButton("OfferOne", { -220, -60 }),
        offerButton("OfferFive", { 220, -60 }),
        tag("Countdown", kit.rect({ 0.5, 1 }, { 220, -10 }, { 300, 48 }, { 0.5, 1 }), palette.danger),
      },
    },
  },
}

-- The offer buttons' two captions: the regular one and the sale panel.
for _, child in ipairs(detailCard.children[8].children) do
  if child.name == "OfferOne" or child.name == "OfferFive" then
    local face = child.children[2]
    face.children[#face.children + 1] = kit.label({ name = "Regular", text = "Offer", size = font.small, bold = true,
      color = palette.onColor })
    face.children[#face.children + 1] = kit.label({ name = "Sale", text = "SALE", active = false, size = font.small,
      bold = true, color = palette.gold })
  end
end

local detailSkins = {
  name = "Skins",
  rect = kit.band("bottom", 520, 20),
  children = {
    { name = "Band", rect = kit.rect("fill", { 0, 0 }, { -60, 0 }),
      image = { sprite = sprites.row, type = "sliced", color = "#eef0ff", raycast = false } },
    kit.label({ name = "SkinName", text = "", size = font.body, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 1 }, { 0, -10 }, { 760, 60 }, { 0.5, 1 }) }),
    kit.iconButton({ name = "SkinLeftButton", sprite = art("arrow", 96),
      rect = kit.rect({ 0.5, 0.5 }, { -370, 30 }, { 100, 100 }) }),
    kit.iconButton({ name = "SkinRightButton", sprite = art("arrow_right", 96),
      rect = kit.rect({ 0.5, 0.5 }, { 370, 30 }, { 100, 100 }) }),
    {
      name = "Carousel",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, { 600, 250 }),
      image = { color = "#ffffff01" },
      mask = "rect",
      components = { { type = "SnapCarousel", cellInterval = 210 }, { type = "ScrollView" } },
      children = { views.skinCell({ 196, 240 }) },
    },
    kit.icon({ name = "Equipped", sprite = art("check", 64), active = false,
      rect = kit.rect({ 0.5, 0.5 }, { 80, 140 }, { 60, 60 }) }),
    kit.icon({ name = "Lock", sprite = art("lock", 64), active = false,
      rect = kit.rect({ 0.5, 0.5 }, { 80, 140 }, { 60, 60 }) }),
    { name = "Skill", rect = kit.rect({ 0.5, 0 }, { 0, 116 }, { 800, 48 }, { 0.5, 0 }),
      components = { { type = "UISkinSkillView" } },
      text = { value = "", size = font.small, color = palette.ink, align = "center", valign = "middle" } },
    views.skinButton(kit.rect({ 0.5, 0 }, { 0, 14 }, { 360, 96 }, { 0.5, 0 })),
    { name = "Mask", active = false, rect = kit.rect("fill"), image = { color = "#00000001" } },
  },
}

--- The card detail view (hidden until the page opens it over a cell).
views.detail = {
  name = "AddDiamondsCardView",
  active = false,
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 300 },
  image = { color = palette.dim },
  -- The fan's radius is in canvas pixels: five copies spread over about 290 pixels.
  components = { { type = "UIAddDiamondsCardView", _distance = 600 } },
  children = {
    window({ 980, 1680 }, { detailCard, detailSkins, closeButton() }),
    { name = "ClickMask", active = false, rect = kit.rect("fill"), image = { color = "#00000001" } },
  },
}

--- The play confirmation of a hero that is resting.
views.confirm = {
  name = "CardConfirmView",
  active = false,
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 310 },
  image = { color = palette.dim },
  components = { { type = "UICardConfirmView" } },
  children = {
    window({ 880, 1180 }, {
      kit.label({ name = "Title", text = "Resting hero", size = font.heading, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 1 }, { 0, -40 }, { 700, 80 }, { 0.5, 1 }) }),
      { name = "Card", rect = kit.rect({ 0.5, 1 }, { 0, -150 }, { 300, 384 }, { 0.5, 1 }),
        children = {
          kit.picture({ name = "Back", sprite = art("GradeBack_0", { 248, 320 }), rect = kit.rect("fill") }),
          kit.picture({ name = "Role", sprite = art("card_101", { 208, 256 }),
            rect = kit.rect("fill", { 0, 10 }, { -40, -60 }) }),
        } },
      kit.label({ name = "Remain", text = "", size = font.body, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 1 }, { 0, -560 }, { 760, 70 }, { 0.5, 1 }) }),
      kit.counter({ name = "Coins", icon = art("coin", 96), value = "0", plus = true,
        rect = kit.rect({ 0.5, 1 }, { 0, -650 }, { 320, 76 }, { 0.5, 1 }) }),
      kit.button({ name = "BuyButton", text = "", color = palette.primary,
        rect = kit.rect({ 0.5, 1 }, { -190, -780 }, { 340, 130 }, { 0.5, 1 }) }),
      kit.button({ name = "AdButton", text = "Free", color = palette.success,
        rect = kit.rect({ 0.5, 1 }, { 190, -780 }, { 340, 130 }, { 0.5, 1 }) }),
      kit.label({ name = "AdLeft", text = "", size = font.small, color = palette.ink,
        rect = kit.rect({ 0.5, 1 }, { 190, -930 }, { 400, 50 }, { 0.5, 1 }) }),
      closeButton(),
    }),
  },
}

return views
