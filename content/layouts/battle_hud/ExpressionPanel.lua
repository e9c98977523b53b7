-- The battle's expression panel: the chooser button by the own hero, the chooser with
-- its grid of animated expressions, its phrases and the block and allow pair, the
-- bubbles above both heroes, and the item templates the chooser is filled from. The
-- panel's script (Game/Battle/UI/UIExpressionView) places and fills them.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

local disc = { address = "art/battle_hud/disc.svg", size = { 128, 128 }, sheet = kit.theme.sheet }
local glow = { address = "art/battle_hud/glow.svg", size = { 128, 128 }, sheet = kit.theme.sheet }

-- A bubble above a hero: `side` 0 for the own, 1 for the opponent's.
local function imageBubble(name, side)
  return {
    name = name,
    active = false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 170, 170 }),
    components = { { type = "UIExpImgPorpItem", _selfOrOther = side } },
    children = {
      { name = "Shine", rect = kit.rect("fill", { 0, 0 }, { 60, 60 }), image = { sprite = glow, color = "#ffffffa0",
        raycast = false } },
      { name = "ExpImage", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 150, 150 }) },
    },
  }
end

local function textBubble(name, side, color)
  return {
    name = name,
    active = false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 380, 96 }),
    image = { sprite = theme.sprites.button, type = "sliced", color = color, raycast = false },
    components = { { type = "UIExpTextPorpItem", _selfOrOther = side } },
    children = { kit.label({ name = "Text", text = "", size = font.small, bold = true, color = palette.onColor,
      outline = 2, outlineColor = "#00000070", rect = kit.inset(10) }) },
  }
end

local function templates()
  return {
    name = "Templates",
    active = false,
    rect = kit.rect(),
    children = {
      { name = "ImageItem", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 170, 170 }),
        image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt }, button = {},
        components = { { type = "UIExpressionImgItem" } },
        children = { { name = "Image", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 150, 150 }),
          image = { color = "#ffffff", raycast = false } } } },
      { name = "TextItem", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 360, 90 }), element = { preferredHeight = 90 },
        image = { sprite = theme.sprites.button, type = "sliced", color = palette.secondary }, button = {},
        components = { { type = "UIExpressionTextItem" } },
        children = {
          kit.label({ name = "Text", text = "", size = font.small, bold = true, color = palette.onColor }),
        } },
    },
  }
end

local function chooser()
  return kit.popup({
    name = "Chooser",
    title = "Say something",
    width = 940,
    height = 1000,
    order = 650,
    active = false,
    children = {
      { name = "Images", rect = kit.rect({ 0.5, 1 }, { 0, -140 }, { 860, 380 }, { 0.5, 1 }),
        layout = { kind = "grid", cellSize = { 170, 170 }, spacing = { 36, 30 }, columns = 4 } },
      { name = "Texts", rect = kit.rect({ 0.5, 1 }, { 0, -560 }, { 760, 220 }, { 0.5, 1 }),
        layout = { kind = "grid", cellSize = { 360, 90 }, spacing = { 40, 30 }, columns = 2 } },
      kit.button({ name = "Forbid", text = "Mute rival", color = palette.danger,
        rect = kit.rect({ 0.5, 0 }, { -200, 60 }, { 360, 110 }, { 0.5, 0 }) }),
      kit.button({ name = "Allow", text = "Unmute rival", color = palette.success, active = false,
        rect = kit.rect({ 0.5, 0 }, { -200, 60 }, { 360, 110 }, { 0.5, 0 }) }),
      kit.button({ name = "Close", text = "Close", color = palette.secondary,
        rect = kit.rect({ 0.5, 0 }, { 200, 60 }, { 360, 110 }, { 0.5, 0 }) }),
    },
  })
end

return function()
  local button = kit.button({ name = "ChooseButton", text = "💬", color = palette.primary, size = font.heading,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 96, 96 }) })
  button.children[#button.children + 1] = { name = "Forbidden", active = false, rect = kit.rect("fill", { 0, 0 },
    { -12, -12 }), image = { sprite = disc, color = "#ff4f6d90", raycast = false } }
  return {
    name = "Expressions",
    rect = kit.rect("fill"),
    components = { { type = "UIExpressionView" },
      { type = "LuaObjectBehaviour", LuaScriptPath = "Game/Battle/UI/UIExpressionView" } },
    children = {
      templates(),
      button,
      imageBubble("SelfImage", 0),
      imageBubble("OtherImage", 1),
      textBubble("SelfText", 0, "#3f8cff"),
      textBubble("OtherText", 1, "#ff4f6d"),
      chooser(),
    },
  }
end
