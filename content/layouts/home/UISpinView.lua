-- The spin popup: the normal and the super wheel (twelve prize slots on the picture that
-- turns, the lamp ring and the pointer that stand still), the coins, the two turn
-- buttons with their spin counts and covers, and the watch-ad spin offer with its
-- countdown. The compiled popup finds its parts by the names here.
local kit = require("layouts.kit")
local heroViews = require("layouts.home.hero_views")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing
local art = theme.homeArt

local WHEEL = 600
local SLOTS = 12
local LAMPS = 16
local SLOT_RADIUS = 200
local LAMP_RADIUS = WHEEL / 2 - 14

local function spinArt(name, size)
  if type(size) == "number" then size = { size, size } end
  return { address = "art/spin/" .. name .. ".svg", size = size }
end

local function around(i, count, radius)
  local angle = 2 * math.pi * i / count
  return radius * math.sin(angle), radius * math.cos(angle)
end

-- The prize icon takes its picture's own size, so the slot shrinks it.
local function prizeRect()
  local rect = kit.rect({ 0.5, 0.5 }, { 0, 12 }, { 96, 96 })
  rect.scale = 0.55
  return rect
end

-- Slot i at 30 x i degrees clockwise from the top, turned to face outwards.
local function slot(i)
  local x, y = around(i, SLOTS, SLOT_RADIUS)
  local card = heroViews.cardWidget("CardTemplate", false)
  card.rect.scale = 0.32
  return {
    name = "Slot" .. i,
    rect = kit.rect({ 0.5, 0.5 }, { x, y }, { 110, 110 }),
    euler = { 0, 0, -30 * i },
    components = { { type = "UISpinPrizeView" } },
    children = {
      { name = "Prize", rect = prizeRect(),
        image = { preserveAspect = true, raycast = false } },
      card,
      -- One line no wider than the slot's slice ("10 games" shrinks to fit).
      kit.label({ name = "Count", text = "", size = 26, bold = true, color = palette.onColor, outline = 4,
        outlineColor = palette.shadow, wrap = false, overflow = "bestfit",
        rect = kit.rect({ 0.5, 0 }, { 0, -30 }, { 76, 40 }, { 0.5, 0 }) }),
    },
  }
end

local function lamps()
  local children = {}
  for i = 0, LAMPS - 1 do
    local x, y = around(i, LAMPS, LAMP_RADIUS)
    children[#children + 1] = kit.icon({ name = "Lamp" .. i, sprite = spinArt("lamp", 64),
      rect = kit.rect({ 0.5, 0.5 }, { x, y }, { 40, 40 }) })
  end
  return { name = "Lamps", rect = kit.rect("fill"), components = { { type = "UISpinLightView" } },
    children = children }
end

local function wheel(name, view, picture, active)
  local slots = {}
  for i = 0, SLOTS - 1 do slots[#slots + 1] = slot(i) end
  return {
    name = name,
    active = active,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 90 }, { WHEEL, WHEEL }),
    components = { { type = view } },
    children = {
      { name = "Wheel", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { WHEEL - 40, WHEEL - 40 }),
        image = { sprite = spinArt(picture, 512), raycast = false }, children = slots },
      lamps(),
      kit.icon({ name = "Hub", sprite = spinArt("hub", 128), rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 110, 110 }) }),
      kit.icon({ name = "Pointer", sprite = spinArt("pointer", 128),
        rect = kit.rect({ 0.5, 1 }, { 0, 40 }, { 96, 96 }, { 0.5, 1 }) }),
    },
  }
end

-- A turn button with its spin count below the caption and the cover over it while it waits.
local function turnButton(name, text, color, x)
  local button = kit.button({ name = name, text = text, color = color,
    rect = kit.rect({ 0.5, 0 }, { x, 200 }, { 330, 130 }, { 0.5, 0 }) })
  -- Below the button the count stands on the window's dark face: light, outlined text.
  button.children[#button.children + 1] = kit.label({ name = "Count", text = "", size = font.small, bold = true,
    color = palette.onColor, outline = 4, outlineColor = palette.shadow,
    rect = kit.rect({ 0.5, 0 }, { 0, -56 }, { 330, 46 }, { 0.5, 0 }) })
  -- The cover takes the button's own rounded shape, so no square corner stands out.
  button.children[#button.children + 1] = { name = "Mask", active = false, rect = kit.rect("fill"),
    image = { sprite = theme.sprites.button, type = "sliced", color = "#1d1b4b99" } }
  return button
end

return {
  name = "UISpinView",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 340 },
  image = { color = palette.dim },
  components = { { type = "UISpinView" } },
  children = {
    {
      name = "Window",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 960, 1500 }),
      image = { sprite = theme.sprites.panel, type = "sliced", color = palette.indigo },
      children = {
        kit.label({ name = "Title", text = "Lucky spin", size = font.title, bold = true, color = palette.gold,
          outline = 5, outlineColor = palette.shadow,
          rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { 700, 90 }, { 0.5, 1 }) }),
        {
          name = "Coins",
          rect = kit.rect({ 0.5, 1 }, { 0, -140 }, { 320, 80 }, { 0.5, 1 }),
          image = { sprite = theme.sprites.pill, type = "sliced", color = palette.glass },
          children = {
            kit.icon({ name = "Icon", sprite = art("coin", 96), rect = kit.rect({ 0, 0.5 }, { 10, 0 }, { 70, 70 },
              { 0, 0.5 }) }),
            kit.label({ name = "Value", text = "0", size = font.body, bold = true, color = palette.onColor,
              rect = kit.rect({ 0, 0.5 }, { 90, 0 }, { 220, 70 }, { 0, 0.5 }), align = "left" }),
          },
        },
        wheel("NormalWheel", "UINormalSpinView", "wheel_normal", true),
        wheel("SuperWheel", "UISuperSpinView", "wheel_super", false),
        turnButton("NormalButton", "Spin", palette.primary, -190),
        turnButton("SuperButton", "Super spin", palette.gem, 190),
        kit.button({ name = "WatchAdButton", text = "▶ Free spin", color = palette.success, active = false,
          rect = kit.rect({ 0.5, 0 }, { -190, 200 }, { 330, 130 }, { 0.5, 0 }) }),
        {
          name = "WatchTip",
          active = false,
          rect = kit.rect({ 0.5, 0 }, { -190, 80 }, { 420, 70 }, { 0.5, 0 }),
          image = { sprite = theme.sprites.pill, type = "sliced", color = palette.glass },
          children = {
            kit.label({ name = "Time", text = "", size = font.small, bold = true, color = palette.gold,
              rect = kit.rect("fill") }),
          },
        },
        kit.iconButton({ name = "CloseButton", sprite = art("close", 96),
          rect = kit.rect({ 1, 1 }, { 20, 20 }, { 110, 110 }, { 1, 1 }) }),
      },
    },
    { name = "FlyLayer", rect = kit.rect("fill") },
    { name = "FlyEnd", rect = kit.rect({ 0.5, 0.5 }, { 0, 610 }, { 10, 10 }) },
    heroViews.cardWidget("FlyCard", false),
    { name = "FlyFire", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 120, 120 }),
      components = { { type = "UIFireFlyView" } },
      children = { { name = "Icon", rect = kit.rect("fill"), image = { preserveAspect = true, raycast = false } } } },
    kit.label({ name = "CoinParticle", text = "🪙✨🪙", size = 120, active = false,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 90 }, { 600, 200 }) }),
    { name = "SpinMask", active = false, rect = kit.rect("fill"), image = { color = "#00000001" } },
  },
}
