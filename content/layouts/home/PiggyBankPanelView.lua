-- The piggy bank's popup: a pink ribbon with the bank's level, the pig on a soft
-- burst, the bar of coins it holds against what it takes, what fills it (or that it is
-- full), the battles and cups since the last break, and the button that breaks it for
-- its price. It grows in on "Default" and shrinks on "Close".
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local PINK = "#ff6fa5"
local WIDTH, HEIGHT = 900, 1240

local function line(name, y, size, color)
  return kit.label({ name = name, text = "", size = size, bold = true, color = color,
    rect = kit.rect({ 0.5, 1 }, { 0, y }, { 780, 60 }, { 0.5, 1 }) })
end

local ribbon = {
  name = "Ribbon",
  rect = kit.rect({ 0.5, 1 }, { 0, 40 }, { 760, 120 }, { 0.5, 1 }),
  image = { sprite = sprites.button, type = "sliced", color = PINK },
  children = {
    kit.label({ name = "Title", text = "Piggy bank", size = font.heading, bold = true, color = palette.onColor,
      outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 0, 4 }, { -40, 0 }) }),
  },
}

-- The coins in the bank against its capacity: a pink fill over a soft track, the coin at
-- its left end and the count over it.
local bar = {
  name = "Bar",
  rect = kit.rect({ 0.5, 1 }, { 0, -600 }, { 700, 76 }, { 0.5, 1 }),
  image = { sprite = sprites.row, type = "sliced", color = "#f3dbe6" },
  children = {
    { name = "Fill", rect = kit.inset(6), image = { sprite = sprites.row, type = "filled",
      fillMethod = "horizontal", fillAmount = 0, color = PINK, raycast = false } },
    kit.icon({ name = "Coin", sprite = art("coin", 96), rect = kit.rect({ 0, 0.5 }, { -44, 0 }, { 100, 100 },
      { 0, 0.5 }) }),
    kit.label({ name = "Coins", text = "0 / 0", size = font.body, bold = true, color = palette.onColor, outline = 3,
      outlineColor = palette.shadow, rect = kit.rect("fill", { 20, 2 }) }),
  },
}

-- The break button; a grey veil over its face while the bank is not full.
local buy = kit.button({ name = "BuyButton", text = "0", icon = art("coin", 96), color = palette.success,
  rect = kit.rect({ 0.5, 0 }, { 0, spacing.l + 10 }, { 460, 130 }, { 0.5, 0 }) })
buy.children[#buy.children + 1] = { name = "Locked", active = false, rect = kit.rect("fill"),
  image = { sprite = sprites.button, type = "sliced", color = "#8a8fb0c8", raycast = false } }

local window = {
  name = "Window",
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { WIDTH, HEIGHT }),
  image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
  children = {
    ribbon,
    line("Level", -170, font.body, PINK),
    { name = "Art", rect = kit.rect({ 0.5, 1 }, { 0, -210 }, { 380, 380 }, { 0.5, 1 }),
      image = { sprite = sprites.star, preserveAspect = true, color = PINK .. "40", raycast = false } },
    kit.picture({ name = "Pig", sprite = art("piggy_bank", 300), rect = kit.rect({ 0.5, 1 }, { 0, -250 },
      { 300, 300 }, { 0.5, 1 }) }),
    bar,
    kit.label({ name = "Tip", text = "", size = font.small, color = palette.ink,
      rect = kit.rect({ 0.5, 1 }, { 0, -700 }, { 780, 110 }, { 0.5, 1 }) }),
    line("Since", -820, font.small, palette.inkSoft),
    buy,
    kit.label({ name = "BuyNote", text = "Break the bank", size = font.small, bold = true, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l + 150 }, { 700, 50 }, { 0.5, 0 }) }),
    kit.closeButton(30, 110),
  },
}

return {
  name = "PiggyBankPanelView",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 340 },
  image = { color = palette.dim },
  components = kit.scripted("UIPiggyBankPanelView", "Game/Season/PiggyBankPanel"),
  clips = { kit.popIn("Window"), kit.popOut("Window", 0.2) },
  children = { window },
}
