-- The play-mode panel: a button above the board's top edge, beside the pause button,
-- opens a window that names and explains the battle's modes and its special element,
-- a row each. Over the board's edges lie the widgets of the multiplier modes: a label
-- over each column along the top edge (Column Mania, Ladder Columns), and a price of
-- each colour along the bottom edge (Score Market, Bounty Hunter). The panel's script
-- (Game/Battle/UI/ModePresenter) shows the widgets of the modes a battle is dealt and
-- creates their labels and prices from the templates here.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

local BOARD = { 1080, 1060 } -- the board's area, as the HUD's middle band lays it out
local ROWS = 4

local arrowArt = { address = "art/battle_hud/arrow.svg", size = { 64, 64 }, sheet = theme.sheet }
local glowArt = { address = "art/battle_hud/glow.svg", size = { 128, 128 }, sheet = theme.sheet }
local function gem(color)
  return { address = "art/board/NormalColor_Color" .. color .. ".svg", size = { 64, 64 }, sheet = theme.sheet }
end

local function rulesWindow()
  local rows = {}
  for i = 1, ROWS do
    local top = -140 - (i - 1) * 170
    rows[#rows + 1] = kit.label({ name = "Name" .. i, text = "", size = font.body, bold = true, color = palette.ink,
      align = "left", rect = kit.rect({ 0.5, 1 }, { 0, top }, { 780, 56 }, { 0.5, 1 }) })
    rows[#rows + 1] = kit.label({ name = "Desc" .. i, text = "", size = font.small, color = palette.inkSoft,
      align = "left", rect = kit.rect({ 0.5, 1 }, { 0, top - 56 }, { 780, 100 }, { 0.5, 1 }) })
  end
  rows[#rows + 1] = kit.button({ name = "Close", text = "OK", color = palette.success,
    rect = kit.rect({ 0.5, 0 }, { 0, 50 }, { 320, 110 }, { 0.5, 0 }) })
  return kit.popup({ name = "InfoView", title = "This Battle", width = 900, height = 1000, order = 600,
    active = false, children = rows })
end

-- A pill for a multiplier: dark glass, darker than the bands it reaches into.
local function pill(name, rect, children, extra)
  local node = { name = name, rect = rect, children = children,
    image = { sprite = theme.sprites.button, type = "sliced", color = "#0c0930f0", raycast = false } }
  for k, v in pairs(extra or {}) do node[k] = v end
  return node
end

-- A column's label ("x3"). A rise pops it and sends a green arrow up out of it.
local function columnLabel()
  local pop = { { 0, 1 }, { 0.12, 1.35 }, { 0.32, 1 } }
  local flash = { name = "Default", length = 0.7, curves = {
    { property = "scale.x", keys = pop }, { property = "scale.y", keys = pop },
    { path = "Arrow", property = "alpha", keys = { { 0, 0 }, { 0.08, 1 }, { 0.5, 1 }, { 0.7, 0 } } },
    { path = "Arrow", property = "position.y", keys = { { 0, 10 }, { 0.7, 64 } } },
    { path = "Shine", property = "alpha", keys = { { 0, 0.9 }, { 0.5, 0 } } },
  } }
  return pill("Column", kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 118, 50 }), {
    { name = "Shine", rect = kit.rect("fill", { 0, 0 }, { 40, 40 }),
      image = { sprite = glowArt, color = "#ffe07a00", raycast = false } },
    kit.label({ name = "Text", text = "", size = 32, bold = true, color = palette.gold, outline = 2,
      outlineColor = "#000000a0", rect = kit.rect("fill", { 0, 1 }) }),
    { name = "Arrow", rect = kit.rect({ 0.5, 1 }, { 0, 10 }, { 40, 40 }, { 0.5, 0 }),
      image = { sprite = arrowArt, color = "#5cff7a00", raycast = false } },
  }, { components = { { type = "UIModeMultipleArrow" } }, clips = { flash } })
end

-- A colour's price: the colour's gem, "x" and the price. A change pops the gem.
local function priceItem()
  local pop = { { 0, 1 }, { 0.12, 1.3 }, { 0.3, 1 } }
  local sprites = {}
  for color = 1, 6 do
    sprites[color] = { name = "Color" .. color, rect = kit.rect(), image = { sprite = gem(color), raycast = false } }
  end
  return {
    name = "Price",
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 150, 56 }),
    components = { { type = "UIModeItemWrapper" } },
    clips = { kit.scaleClip("Default", 0.3, "Item", pop) },
    children = {
      kit.picture({ name = "Item", sprite = gem(1), rect = kit.rect({ 0, 0.5 }, { 8, 0 }, { 52, 52 }, { 0, 0.5 }) }),
      kit.label({ name = "Times", text = "x", size = font.small, bold = true, color = palette.onColor,
        rect = kit.rect({ 0, 0.5 }, { 62, -2 }, { 24, 48 }, { 0, 0.5 }) }),
      kit.label({ name = "Score", text = "", size = 32, bold = true, color = "#ffffff", align = "left",
        outline = 2, outlineColor = "#000000a0", rect = kit.rect({ 0, 0.5 }, { 86, 0 }, { 60, 52 }, { 0, 0.5 }) }),
      { name = "Sprites", rect = kit.rect(), active = false, children = sprites },
    },
  }
end

-- The two widgets over the board's edges, hidden until a battle is dealt their mode.
local function widgets()
  return {
    name = "Layer",
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, BOARD),
    children = {
      { name = "Columns", active = false, rect = kit.rect({ 0.5, 1 }, { 0, 4 }, { BOARD[1], 56 }, { 0.5, 0.5 }),
        components = { { type = "UIModeColumnMania" } },
        children = {
          { name = "Content", rect = kit.rect("fill") },
          { name = "Templates", active = false, rect = kit.rect("fill"), children = { columnLabel() } },
        } },
      -- Clear of the own turn clock just below the board.
      pill("Prices", kit.rect({ 0.5, 0 }, { 0, 24 }, { 640, 58 }, { 0.5, 0.5 }), {
        { name = "Content", rect = kit.rect("fill") },
        { name = "Templates", active = false, rect = kit.rect("fill"), children = { priceItem() } },
      }, { active = false }),
    },
  }
end

return function(band)
  return {
    name = "ModePanel",
    rect = kit.rect("fill"),
    components = kit.scripted("ModePresenter", "Game/Battle/UI/ModePresenter"),
    children = {
      -- Beside the pause button: the right end of this row holds the round board.
      kit.button({ name = "Info", text = "?", color = palette.secondary, size = font.body,
        rect = kit.rect({ 0, 1 }, { 160, -(band - 62) }, { 110, 70 }, { 0, 0.5 }) }),
      -- Over the button's shadow, which reaches down to the board.
      widgets(),
      rulesWindow(),
    },
  }
end
