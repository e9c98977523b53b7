-- The card-select gift: the hero's unlock art with its name over it, the purchase text,
-- the copies offered and the buys left, and a fan of the copies above the buy button.
-- The count of copies sits on the fan's last card. The compiled popup finds its parts
-- by the names here and fans the cards round a pivot below the anchor.
local kit = require("layouts.kit")
local heroViews = require("layouts.home.hero_views")
local shop = require("layouts.home.shop")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites
local art = theme.homeArt

local ribbon = "#b86bff"

local countPanel = {
  name = "CountPanel",
  active = false,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 110, 70 }),
  image = { sprite = sprites.button, type = "sliced", color = palette.gold, raycast = false },
  children = {
    kit.label({ name = "Count", text = "", size = font.body, bold = true, color = palette.onColor, outline = 3,
      outlineColor = palette.shadow, rect = kit.rect("fill", { 0, 2 }) }),
  },
}

local function label(name, y, size, color, bold)
  return kit.label({ name = name, text = "", size = size, bold = bold, color = color,
    rect = kit.rect({ 0.5, 0 }, { 0, y }, { 820, 56 }, { 0.5, 0 }) })
end

--- A picture of nothing, `width` x `height`: what an image shows before its art arrives.
local function nothing(width, height)
  return { address = "art/ui/flags/empty.svg", size = { width, height } }
end

local mask = { name = "ClickMask", active = false, rect = kit.rect("fill"), image = { color = "#00000001" } }

return {
  name = "UICardSelecctGiftView",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 330 },
  image = { color = palette.dim },
  components = {
    -- The fan: its anchor and radius in the container's units, spread as the game's.
    { type = "UICardSelecctGiftView", _pos = { 0, 0, 0 }, _distance = 900, _maxDegree = 30, _minDegree = 7,
      _maxCount = 10, _cardCountPos = { 70, 110 } },
  },
  clips = {
    { name = "Close", length = 0.5, wrap = "once",
      curves = { { path = "Window", property = "scale.x", keys = { { 0, 1 }, { 0.5, 0.9 } } },
        { path = "Window", property = "scale.y", keys = { { 0, 1 }, { 0.5, 0.9 } } } } },
  },
  children = {
    {
      name = "Window",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 900, 1320 }),
      image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
      children = {
        {
          name = "Ribbon",
          rect = kit.rect({ 0.5, 1 }, { 0, 40 }, { 760, 120 }, { 0.5, 1 }),
          image = { sprite = sprites.button, type = "sliced", color = ribbon },
          children = {
            kit.label({ name = "Title", text = "Hero deal", size = font.heading, bold = true, color = palette.onColor,
              outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 0, 4 }, { -40, 0 }) }),
          },
        },
        -- The hero's unlock art and name art (its card row names them) take these
        -- empty pictures' places as they arrive.
        { name = "Art", rect = kit.rect({ 0.5, 1 }, { 0, -150 }, { 420, 400 }, { 0.5, 1 }),
          image = { sprite = nothing(420, 400), preserveAspect = true, raycast = false },
          children = { countPanel } },
        { name = "NameArt", rect = kit.rect({ 0.5, 1 }, { 0, -440 }, { 520, 110 }, { 0.5, 1 }),
          image = { sprite = nothing(520, 110), preserveAspect = true, raycast = false } },
        label("Description", 690, font.small, palette.inkSoft, false),
        label("CardName", 624, font.body, palette.ink, true),
        { name = "Fan", rect = kit.rect({ 0.5, 0 }, { 0, 420 }, { 10, 10 }) },
        label("Available", 196, font.small, palette.inkSoft, false),
        kit.button({ name = "BuyButton", text = "450", icon = art("coin", 96), color = palette.success,
          rect = kit.rect({ 0.5, 0 }, { 0, 50 }, { 420, 130 }, { 0.5, 0 }) }),
        kit.iconButton({ name = "CloseButton", sprite = art("close", 96),
          rect = kit.rect({ 1, 1 }, { 30, 30 }, { 110, 110 }, { 1, 1 }) }),
      },
    },
    heroViews.cardWidget("CardTemplate"),
    shop.tooltip,
    mask,
  },
}
