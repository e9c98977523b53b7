-- The card page's free hero for a watched advert: a button in the page's top band, and
-- the layer it opens: three offered heroes, the picked one's watch button, and a close
-- button that appears after a moment.
local kit = require("layouts.kit")
local heroViews = require("layouts.home.hero_views")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites
local art = theme.homeArt

local layer = {}

local function offered(i)
  local x = (i - 2) * 290
  local card = heroViews.cardWidget("Card", true)
  card.rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, heroViews.CARD)
  return {
    name = "Offer" .. i,
    rect = kit.rect({ 0.5, 0.5 }, { x, 40 }, { 260, 460 }),
    image = { color = "#ffffff00" },
    button = { normalColor = "#ffffff", pressedColor = "#d8d8e8" },
    children = {
      card,
      kit.button({ name = "Watch" .. i, text = "▶ Free", color = palette.success, size = 32, active = false,
        rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 230, 96 }, { 0.5, 0 }) }),
    },
  }
end

-- Under the page's top band, at its left.
layer.button = kit.button({ name = "FreeCardButton", text = "🎬 Free hero", color = palette.success, size = 30,
  rect = kit.rect({ 0, 1 }, { 40, -210 }, { 280, 90 }, { 0, 1 }) })

layer.overlay = {
  name = "FreeCardLayer",
  active = false,
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 260 },
  image = { color = palette.dim },
  components = { { type = "UISelectCardMovieLayer" } },
  children = {
    kit.panel({ name = "Window", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 960, 900 }), children = {
      kit.label({ name = "Title", text = "A free hero!", size = font.heading, bold = true,
        rect = kit.rect({ 0.5, 1 }, { 0, -40 }, { 800, 80 }, { 0.5, 1 }) }),
      kit.label({ name = "Hint", text = "Pick one and watch a video to get it", size = font.small,
        color = palette.inkSoft, rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 800, 50 }, { 0.5, 1 }) }),
      offered(1), offered(2), offered(3),
      kit.iconButton({ name = "CloseButton", sprite = art("close", 96),
        rect = kit.rect({ 1, 1 }, { 20, 20 }, { 96, 96 }, { 1, 1 }) }),
      { name = "Shade", rect = kit.rect({ 0.5, 0 }, { 0, 30 }, { 860, 8 }, { 0.5, 0 }),
        image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false } },
    } }),
  },
}

return layer
