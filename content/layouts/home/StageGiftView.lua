-- The stage gift: a ribbon with the offer's name and time left, then one cell a stage
-- in order. A cell shows its stage's rewards with plus signs between them, its buys
-- left and its price; a later stage is covered by a lock, a taken one by a tick. The
-- compiled views find their parts by the names here.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local WIDTH, HEIGHT = 960, 1560
local CELL_W, CELL_H = 900, 420
-- The rewards' row sits this far above the cell's middle: clear of the buy button under it.
local PRIZES_UP = 24
local PRIZE = 190
local MAX_PLUSES = 5

-- One reward of a stage (`StageGiftPrizeItemView`): a hero card, a perk or a good.
local function prizeCell()
  local function good(name)
    return {
      name = name,
      active = false,
      rect = kit.rect("fill"),
      children = {
        kit.picture({ name = "Icon", sprite = art("icon_coin", 128),
          rect = kit.rect({ 0.5, 0.5 }, { 0, 16 }, { 120, 120 }) }),
        kit.label({ name = "Count", text = "", size = font.small, bold = true, color = palette.ink,
          rect = kit.rect({ 0.5, 0 }, { 0, 4 }, { PRIZE, 44 }, { 0.5, 0 }) }),
      },
    }
  end
  return {
    name = "Prize",
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { PRIZE, PRIZE }),
    element = { preferredWidth = PRIZE, preferredHeight = PRIZE },
    image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt },
    button = { normalColor = "#ffffff", pressedColor = "#dcdcec" },
    components = { { type = "StageGiftPrizeItemView" } },
    children = {
      { name = "Card", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 12 }, { 120, 150 }),
        image = { sprite = sprites.row, type = "sliced", raycast = false },
        children = {
          { name = "Person", rect = kit.inset(8), image = { preserveAspect = true, raycast = false } },
          kit.label({ name = "Count", text = "", size = font.small, bold = true, color = palette.onColor,
            outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 1, 0 }, { 6, -8 }, { 60, 44 }, { 1, 0 }) }),
        } },
      good("Prize"),
      good("Prop"),
    },
  }
end

-- The plus signs between rewards: zero-width places whose sign hangs over the gap.
local function pluses()
  local children = {}
  for i = 1, MAX_PLUSES do
    children[i] = {
      name = "Plus" .. i,
      active = false,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 0, 64 }),
      element = { preferredWidth = 0, preferredHeight = 64 },
      image = { color = "#ffffff00", raycast = false },
      children = {
        { name = "Sign", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 64, 64 }),
          image = { sprite = sprites.redDot, color = palette.gold, raycast = false },
          children = { kit.label({ name = "Text", text = "+", size = 48, bold = true, color = palette.onColor,
            outline = 3, outlineColor = palette.shadow }) } },
      },
    }
  end
  return {
    name = "Pluses",
    rect = kit.rect({ 0.5, 0.5 }, { 0, PRIZES_UP }, { CELL_W - 40, 64 }),
    layout = { kind = "horizontal", spacing = 290, align = "center", controlWidth = false,
      controlHeight = false, expandWidth = false, expandHeight = false },
    components = { { type = "UIstageGiftAddImageView" } },
    children = children,
  }
end

local function cover(name, color, children)
  return { name = name, active = false, rect = kit.rect("fill"),
    image = { sprite = sprites.panel, type = "sliced", color = color }, children = children }
end

local stage = {
  name = "Stage",
  rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { CELL_W, CELL_H }, { 0.5, 1 }),
  element = { preferredWidth = CELL_W, preferredHeight = CELL_H },
  canvasGroup = { alpha = 1 },
  image = { sprite = sprites.panel, type = "sliced", color = "#e9fff0" },
  components = { { type = "UIStageGiftItemview" } },
  children = {
    { name = "Art", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 340, 340 }),
      image = { preserveAspect = true, color = "#ffffff50", raycast = false } },
    kit.label({ name = "OpenTitle", text = "", size = font.body, bold = true, color = palette.ink, align = "left",
      rect = kit.rect({ 0, 1 }, { spacing.l, -spacing.m }, { 500, 60 }, { 0, 1 }) }),
    kit.label({ name = "Limit", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 1, 1 }, { -spacing.l, -spacing.m }, { 200, 60 }, { 1, 1 }) }),
    { name = "Prizes", rect = kit.rect({ 0.5, 0.5 }, { 0, PRIZES_UP }, { CELL_W - 40, PRIZE }),
      layout = { kind = "horizontal", spacing = 100, align = "center", controlWidth = false,
        controlHeight = false, expandWidth = false, expandHeight = false } },
    pluses(),
    (function()
      local button = kit.button({ name = "BuyButton", text = "", color = palette.success,
        rect = kit.rect({ 0.5, 0 }, { 0, spacing.m }, { 320, 96 }, { 0.5, 0 }) })
      button.children[#button.children + 1] = kit.label({ name = "Price", text = "", size = font.button, bold = true,
        color = palette.onColor, outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill") })
      return button
    end)(),
    -- A later stage: dimmed, its lock beside the title and its price on a plate over the
    -- buy button, which it covers whole.
    cover("LaterMask", "#1d1b4b99", {
      -- The cover's copy of the stage's art stays hidden: drawn over the dimmed rewards it
      -- would hide the middle one.
      { name = "Art", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 340, 340 }),
        image = { preserveAspect = true, color = "#ffffff30", raycast = false } },
      kit.label({ name = "Lock", text = "🔒", size = 48, rect = kit.rect({ 0, 1 }, { 250, -spacing.m }, { 64, 60 },
        { 0, 1 }) }),
      { name = "Plate", rect = kit.rect({ 0.5, 0 }, { 0, spacing.m }, { 330, 100 }, { 0.5, 0 }),
        image = { sprite = sprites.button, type = "sliced", color = "#5b5a7a", raycast = false } },
      kit.label({ name = "Price", text = "", size = font.button, bold = true, color = palette.onColor,
        outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, spacing.m }, { 320, 96 },
          { 0.5, 0 }) }),
    }),
    kit.label({ name = "LockTitle", text = "", size = font.body, bold = true, color = palette.onColor, align = "left",
      outline = 3, outlineColor = palette.shadow, active = false,
      rect = kit.rect({ 0, 1 }, { spacing.l, -spacing.m }, { 500, 60 }, { 0, 1 }) }),
    cover("TakenMask", "#2fa85fcc", {
      kit.label({ name = "Tick", text = "✔", size = 110, color = palette.onColor }),
    }),
    { name = "Templates", active = false, rect = kit.rect("fill"), children = { prizeCell() } },
  },
}

local dialog = kit.popup({
  name = "StageGiftView",
  title = "",
  width = WIDTH,
  height = HEIGHT,
  order = 380,
  children = {
    { name = "Banner", rect = kit.rect({ 0.5, 1 }, { 0, 40 }, { 760, 120 }, { 0.5, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = "#2fa85f" } },
    kit.label({ name = "Heading", text = "Stage deal", size = font.heading, bold = true, color = palette.onColor,
      outline = 3, outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, 40 }, { 700, 110 }, { 0.5, 1 }) }),
    kit.label({ name = "TimeLeft", text = "", size = font.small, bold = true, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -90 }, { 800, 50 }, { 0.5, 1 }) }),
    kit.label({ name = "Value", text = "", size = font.small, color = palette.ink,
      rect = kit.rect({ 0.5, 1 }, { 0, -140 }, { 800, 50 }, { 0.5, 1 }) }),
    { name = "Stages", rect = kit.rect({ 0.5, 1 }, { 0, -200 }, { CELL_W, HEIGHT - 240 }, { 0.5, 1 }),
      layout = { kind = "vertical", spacing = spacing.m, align = "upper-center", controlWidth = false,
        controlHeight = false, expandWidth = false, expandHeight = false } },
    kit.closeButton(),
  },
})
dialog.components = kit.scripted("UIStageGiftview", "Game/Home/Offers/StageGift")
dialog.children[#dialog.children + 1] = { name = "Templates", active = false, rect = kit.rect("fill"),
  children = { stage } }
return dialog
