-- The card select page over the home page: the heroes' cards in a scrolling grid, the
-- chosen hero's skins, its name and the Battle button, with the hero's detail, the
-- confirmation and the free-hero layer over them. The page's script fills it.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt
local heroViews = require("layouts.home.hero_views")
local freeCard = require("layouts.home.free_card_layer")

local TOP_HEIGHT = 190 -- as high as the home page's bar, which it covers

-- A hero card cell of the card select page, in the look of its grade. The page
-- script copies one template a hero; the cell class finds its parts by these names.
local CELL = { 300, 400 }

local function mark(name, text, color, pos)
  return { name = name, active = false, rect = kit.rect({ 0, 1 }, pos, { 120, 48 }, { 0, 1 }),
    image = { sprite = sprites.button, type = "sliced", color = color, raycast = false },
    children = { kit.label({ name = "Label", text = text, size = 26, bold = true, color = palette.onColor }) } }
end

-- A play button wears the protection card's shield at its left corner (the add button
-- takes the right) while one guards the player's cups.
local function withProtect(button)
  table.insert(button.children, kit.icon({ name = "Protect", sprite = art("icon_protect", 56), active = false,
    rect = kit.rect({ 0, 1 }, { -14, 14 }, { 56, 56 }, { 0, 1 }) }))
  return button
end

-- A panel's words over the card's picture.
local function panelText(name, size)
  return kit.label({ name = name, text = "", size = size, bold = true, color = palette.onColor, outline = 3,
    outlineColor = palette.shadow, rect = kit.rect("fill", { 0, 0 }, { -16, -8 }) })
end

local function cardTemplate(name, viewType, grade)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, CELL),
    element = { preferredWidth = CELL[1], preferredHeight = CELL[2] },
    components = { { type = viewType } },
    children = {
      {
        name = "Body",
        rect = kit.rect("fill"),
        image = { color = "#ffffff00" },
        button = { normalColor = "#ffffff", pressedColor = "#dcdcec" },
        children = {
          { name = "Shadow", rect = kit.rect("fill", { 0, -theme.shadow.drop }, { 2 * theme.shadow.spread, 0 }),
            image = { sprite = sprites.shadow, type = "sliced", color = palette.shadow, raycast = false } },
          kit.picture({ name = "Back", sprite = art("GradeBack_" .. grade, { 248, 320 }), rect = kit.rect("fill") }),
          kit.picture({ name = "Role", sprite = art("card_101", { 208, 256 }),
            rect = kit.rect({ 0.5, 0.5 }, { 0, 24 }, { 236, 290 }) }),
          kit.picture({ name = "RoleLock", sprite = art("card_101_lock", { 208, 256 }), active = false,
            rect = kit.rect({ 0.5, 0.5 }, { 0, 24 }, { 236, 290 }) }),
          heroViews.stars(kit.rect({ 0.5, 1 }, { 0, -26 }, { 150, 44 }, { 0.5, 1 }), 44),
          kit.label({ name = "Name", text = "", size = 34, bold = true, color = palette.onColor, outline = 4,
            outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, 16 }, { 280, 50 }, { 0.5, 0 }) }),
          { name = "Count", active = false, rect = kit.rect({ 1, 1 }, { -8, -8 }, { 64, 64 }, { 1, 1 }),
            image = { sprite = sprites.redDot, preserveAspect = true, raycast = false },
            children = { kit.label({ name = "Value", text = "", size = 28, bold = true, color = palette.onColor }) } },
          { name = "Price", active = false, rect = kit.rect({ 0.5, 0 }, { 0, 70 }, { 200, 56 }, { 0.5, 0 }),
            image = { sprite = sprites.pill, type = "sliced", raycast = false },
            children = {
              kit.icon({ name = "Icon", sprite = art("coin", 64),
                rect = kit.rect({ 0, 0.5 }, { 4, 0 }, { 48, 48 }, { 0, 0.5 }) }),
              kit.label({ name = "Value", text = "", size = 30, bold = true, color = palette.gold,
                rect = kit.rect("fill", { 20, 0 }, { -50, 0 }) }),
            } },
          { name = "Cooldown", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 200, 60 }),
            image = { color = palette.dim, raycast = false }, children = { panelText("Value", 30) } },
          { name = "Note", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 260, 120 }),
            image = { color = palette.dim, raycast = false }, children = { panelText("Text", 26) } },
          mark("New", "NEW", palette.success, { 8, -8 }),
          mark("Sale", "SALE", palette.danger, { 8, -60 }),
          mark("Ad", "AD", palette.secondary, { 8, -112 }),
          { name = "Mask", active = false, rect = kit.rect("fill"), image = { color = "#00000001" } },
          kit.icon({ name = "Lock", sprite = art("lock", 96), active = false,
            rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 96, 96 }) }),
        },
      },
      withProtect(kit.button({ name = "PlayButton", text = "Play", active = false, color = palette.primary, size = 30,
        rect = kit.rect({ 0.5, 0 }, { 0, -70 }, { 220, 76 }, { 0.5, 0 }) })),
      withProtect(kit.button({ name = "CoinPlayButton", text = "", active = false, color = palette.gold, size = 30,
        rect = kit.rect({ 0.5, 0 }, { 0, -70 }, { 220, 76 }, { 0.5, 0 }) })),
      kit.button({ name = "AddButton", text = "+", active = false, color = palette.success, size = 30,
        rect = kit.rect({ 1, 0 }, { 0, 0 }, { 76, 76 }, { 1, 0 }) }),
      -- A card the player does not own: its coin price, which offers the card.
      kit.button({ name = "InfoButton", text = "", active = false, color = palette.gold, size = 30,
        rect = kit.rect({ 0.5, 0 }, { 0, -70 }, { 220, 76 }, { 0.5, 0 }) }),
    },
  }
end

-- The skin selection under the cards: the chosen hero's skins in a carousel between two
-- arrows, the skin's name, and its button (use it, equipped, locked, or get it).
local SKIN_CELL = { 190, 234 }

local skinCell = {
  name = "CellTemplate",
  active = false,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, SKIN_CELL),
  image = { color = "#ffffff00" },
  button = { normalColor = "#ffffff", pressedColor = "#dcdcec" },
  children = {
    { name = "Frame", rect = kit.rect("fill"), image = { sprite = sprites.button, type = "sliced", raycast = false } },
    kit.picture({ name = "Icon", sprite = art("card_101", { 208, 256 }),
      rect = kit.rect("fill", { 0, 0 }, { -24, -24 }) }),
  },
}

local function stateLabel(name, text, color)
  return { name = name, active = false, rect = kit.rect("fill"),
    image = { sprite = sprites.pill, type = "sliced", raycast = false },
    children = { kit.label({ name = "Caption", text = text, size = font.small, bold = true, color = color }) } }
end

local skinSelect = {
  name = "SkinSelect",
  rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 1020, 330 }, { 0.5, 1 }),
  components = { { type = "UISelectCardSkinView" } },
  children = {
    { name = "Band", rect = kit.rect("fill"), image = { sprite = sprites.panel, type = "sliced", color = palette.glass,
      raycast = false } },
    kit.picture({ name = "Role", sprite = art("card_101", { 208, 256 }),
      rect = kit.rect({ 0, 0.5 }, { 24, 20 }, { 150, 184 }, { 0, 0.5 }) }),
    -- The chosen hero's picture opens its detail: copies and every skin.
    { name = "DetailButton", rect = kit.rect({ 0, 0.5 }, { 24, 20 }, { 150, 184 }, { 0, 0.5 }),
      image = { color = "#ffffff00" }, button = { normalColor = "#ffffff", pressedColor = "#dcdcec" },
      children = { kit.badge({ name = "Info", active = true, at = { 1, 1 }, pos = { -10, -10 }, size = 48 }) } },
    kit.iconButton({ name = "SkinLeftButton", sprite = art("arrow", 96),
      rect = kit.rect({ 0.5, 0.5 }, { -330, 30 }, { 90, 90 }) }),
    kit.iconButton({ name = "SkinRightButton", sprite = art("arrow_right", 96),
      rect = kit.rect({ 0.5, 0.5 }, { 190, 30 }, { 90, 90 }) }),
    {
      name = "Skins",
      rect = kit.rect({ 0.5, 0.5 }, { -70, 30 }, { 420, 250 }),
      image = { color = "#ffffff01" },
      mask = "rect",
      components = { { type = "SnapCarousel", cellInterval = 170 }, { type = "ScrollView" } },
      children = { skinCell },
    },
    kit.icon({ name = "Equipped", sprite = art("check", 64), active = false,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 130 }, { 56, 56 }) }),
    kit.icon({ name = "Lock", sprite = art("lock", 64), active = false,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 130 }, { 56, 56 }) }),
    kit.label({ name = "SkinName", text = "", size = font.small, bold = true, color = palette.onColor, outline = 3,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { -70, 12 }, { 560, 48 }, { 0.5, 0 }) }),
    {
      name = "SkinButton",
      rect = kit.rect({ 1, 0.5 }, { -24, 0 }, { 230, 90 }, { 1, 0.5 }),
      components = { { type = "UISkinBtnController" } },
      children = {
        kit.button({ name = "SelectButton", text = "Use", active = false, color = palette.success, size = font.small,
          rect = kit.rect("fill") }),
        stateLabel("Selected", "Equipped", palette.gold),
        stateLabel("Locked", "Locked", palette.onColor),
        kit.button({ name = "BuyButton", text = "Get", active = false, color = palette.gold, size = font.small,
          rect = kit.rect("fill") }),
      },
    },
  },
}

local cardSelect = {
  name = "CardSelect",
  active = false,
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 200 },
  components = kit.scripted("UICardSelectPresenter", "Game/Home/CardSelect"),
  children = {
    { name = "Background", rect = kit.rect("fill"), image = { sprite = sprites.background } },
    {
      name = "Top",
      rect = kit.band("top", TOP_HEIGHT),
      children = {
        { name = "Band", rect = kit.rect("fill"), image = { color = palette.glass, raycast = false } },
        kit.iconButton({ name = "BackButton", sprite = art("arrow", 96),
          rect = kit.rect({ 0, 0.5 }, { spacing.l, -10 }, { 100, 100 }, { 0, 0.5 }) }),
        kit.label({ name = "Title", text = "Choose your hero", size = font.heading, bold = true,
          color = palette.onColor, outline = 4, outlineColor = palette.shadow,
          rect = kit.rect({ 0.5, 0.5 }, { 0, -10 }, { 620, 90 }) }),
        kit.counter({ name = "Coins", icon = art("coin", 96), value = "0",
          rect = kit.rect({ 1, 0.5 }, { -spacing.l, -10 }, { 250, 76 }, { 1, 0.5 }) }),
      },
    },
    {
      name = "Cards",
      rect = kit.rect("fill", { 0, 160 }, { -60, -TOP_HEIGHT - 700 }),
      image = { color = "#ffffff01" },
      mask = "rect",
      scroll = { content = "Content", vertical = true, horizontal = false, movement = "elastic" },
      children = {
        {
          name = "Content",
          rect = { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, pos = { 0, 0 }, size = { 0, 0 } },
          layout = { kind = "grid", cellSize = CELL, spacing = { 24, 90 }, padding = { 12, 12, 40, 40 },
            align = "upper-center", columns = 3 },
          fit = { vertical = "preferred" },
        },
      },
    },
    {
      name = "Chosen",
      rect = kit.band("bottom", 620, 20),
      children = {
        skinSelect,
        kit.label({ name = "Name", text = "", size = font.heading, bold = true, color = palette.gold,
          outline = 4, outlineColor = palette.shadow,
            rect = kit.rect({ 0.5, 1 }, { 0, -340 }, { 900, 70 }, { 0.5, 1 }) }),
        kit.button({ name = "BattleButton", text = "Battle!", color = palette.primary, size = font.title,
          rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 600, 170 }, { 0.5, 0 }) }),
      },
    },
    {
      name = "Templates",
      active = false,
      rect = kit.rect("fill"),
      children = {
        cardTemplate("CardCopper", "UICardDisplayViewCopper", 0),
        cardTemplate("CardSilver", "UICardDisplayViewSilver", 1),
        cardTemplate("CardGold", "UICardDisplayViewGold", 2),
        cardTemplate("CardDiamonds", "UICardDisplayViewDiamonds", 3),
        cardTemplate("CardLegend", "UICardDisplayViewLegend", 6),
      },
    },
    heroViews.detail,
    heroViews.confirm,
    freeCard.button,
    freeCard.overlay,
  },
}

return cardSelect
