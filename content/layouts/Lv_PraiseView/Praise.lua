-- The rate prompt: a rating window ("bg") of five stars with confirm and close, and
-- a feedback window ("bg2") with the same stars and a text field. Each star's first
-- child is its lit picture; the view lights them and wires the buttons itself.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites

local function star(i)
  local x = (i - 3) * 150
  return {
    name = tostring(i),
    rect = kit.rect({ 0.5, 0.5 }, { x, 0 }, { 130, 130 }),
    image = { sprite = sprites.star, preserveAspect = true, color = "#3a3c6e" },
    button = { normalColor = "#ffffff", pressedColor = "#d0d0d0" },
    children = {
      { name = "Lit", rect = kit.rect("fill"),
        image = { sprite = sprites.star, preserveAspect = true, color = palette.gold, raycast = false } },
    },
  }
end

local function stars(y)
  local row = { name = "stars", rect = kit.rect({ 0.5, 0.5 }, { 0, y }, { 760, 140 }), children = {} }
  for i = 1, 5 do row.children[i] = star(i) end
  return row
end

local function window(name, title, message, confirm, extra)
  local body = {
    kit.label({ name = "Title", text = title, size = font.heading, bold = true,
      rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { 760, 80 }, { 0.5, 1 }) }),
    kit.label({ name = "Message", text = message, size = font.body, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -130 }, { 740, 120 }, { 0.5, 1 }) }),
    stars(extra and 110 or 40),
    kit.button({ name = "btn_1", text = confirm, color = palette.primary,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 420, 120 }, { 0.5, 0 }) }),
    kit.button({ name = "btn_2", text = "X", color = palette.danger,
      rect = kit.rect({ 1, 1 }, { -spacing.m, -spacing.m }, { 96, 96 }, { 1, 1 }) }),
  }
  if extra then body[#body + 1] = extra end
  -- A plain window rather than a kit panel, so that its parts sit right below it ("bg/btn_1").
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 880, 760 }),
    image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
    children = body,
  }
end

local field = {
  name = "InputField",
  rect = kit.rect({ 0.5, 0 }, { 0, 170 }, { 740, 140 }, { 0.5, 0 }),
  image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt },
  components = { { type = "InputField" } },
  children = {
    kit.label({ name = "Text", text = "", size = font.body, align = "left",
      rect = kit.rect("fill", { 0, 0 }, { -2 * spacing.m, 0 }) }),
  },
}

return {
  name = "Praise",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 300 },
  image = { color = palette.dim },
  components = { { type = "LuaObjectBehaviour", LuaScriptPath = "Game/UI/Praise/PraiseView" } },
  children = {
    window("bg", "Enjoying the game?", "Tap the stars to rate us.", "Rate"),
    window("bg2", "Tell us more", "What would make it five stars?", "Send", field),
  },
}
