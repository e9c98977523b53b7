-- The collect-prize view: what a claim granted, a picture and a count each, and
-- "Collect", which sends the goods flying home. It draws above the popups, whose
-- claims open it, so that its button is never covered.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local collectPrize = {}

-- Above the popups (the cup road draws at 420) and the goods' flight, below the wait overlay.
local ORDER = 440

local prize = {
  name = "PrizeTemplate",
  active = false,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 200, 240 }),
  element = { preferredWidth = 200, preferredHeight = 240 },
  image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
  children = {
    kit.picture({ name = "Icon", sprite = art("icon_coin", 160),
      rect = kit.rect({ 0.5, 1 }, { 0, -16 }, { 150, 150 }, { 0.5, 1 }) }),
    kit.label({ name = "Count", text = "", size = font.body, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 0 }, { 0, 10 }, { 190, 56 }, { 0.5, 0 }) }),
  },
}

function collectPrize.view()
  return {
    name = "CollectPrize",
    -- Hidden until a claim opens it: the home page draws a few frames before its
    -- start-up registers (and closes) the view.
    active = false,
    rect = kit.rect("fill"),
    canvas = { sortingOrder = ORDER },
    image = { color = palette.dim },
    components = kit.scripted("UICollectPrizeView", "Game/Home/CollectPrize"),
    children = {
      kit.panel({ name = "Window", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 960, 720 }), children = {
        kit.label({ name = "Title", text = "", size = font.heading, bold = true,
          rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { 880, 90 }, { 0.5, 1 }) }),
        {
          name = "Prizes",
          rect = kit.rect({ 0.5, 0.5 }, { 0, 30 }, { 900, 260 }),
          layout = { kind = "horizontal", spacing = spacing.m, align = "center", expandWidth = false,
            expandHeight = false },
          children = { prize },
        },
        kit.button({ name = "CollectButton", text = "Collect", color = palette.success,
          rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 420, 130 }, { 0.5, 0 }) }),
      } }),
    },
  }
end

return collectPrize
