-- The roll of opponents' portraits: three long strips that scroll through a round
-- window, and the column that drops in at the end with the opponent's portrait on top.
-- Portraits are a period of 250 units; a strip holds ten of them (2500 units).
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

local roll = {}

local PITCH = 250
local FACES = { "🦊", "🐼", "🐯", "🦁", "🐸", "🐵", "🐨", "🐰", "🐻", "🐶", "🐱", "🐲", "🦄", "🐧", "🐙" }

local function portrait(name, index, face)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0 }, { 0, (index - 1) * PITCH + PITCH / 2 }, { 220, 220 }, { 0.5, 0.5 }),
    image = { sprite = theme.sprites.panel, type = "sliced", color = index % 2 == 0 and "#ffe3a3" or "#c9d8ff",
      raycast = false },
    children = { kit.label({ name = "Face", text = face, size = 130 }) },
  }
end

local function strip(number)
  local children = {}
  for i = 1, 10 do
    children[i] = portrait("P" .. i, i, FACES[(number * 4 + i) % #FACES + 1])
  end
  return {
    name = "Strip" .. number,
    rect = kit.rect({ 0.5, 0 }, { 0, 500 }, { PITCH, 10 * PITCH }, { 0.5, 0 }),
    image = { color = "#ffffff00", raycast = false },
    children = children,
  }
end

local function column()
  local children = {}
  for i = 1, 5 do
    children[i] = portrait("Icon" .. i, i, i == 5 and "❔" or FACES[(i * 5) % #FACES + 1])
  end
  return {
    name = "Column",
    rect = kit.rect({ 0.5, 0 }, { 0, 500 }, { PITCH, 5 * PITCH }, { 0.5, 0 }),
    children = children,
  }
end

--- The framed window. Options: rect.
function roll.window(opts)
  return {
    name = "Roll",
    rect = opts.rect,
    children = {
      kit.panel({ name = "Frame", rect = kit.rect("fill", { 0, 0 }, { 60, 60 }), color = palette.gold }),
      {
        name = "Window",
        rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { PITCH, PITCH }),
        image = { color = palette.night },
        mask = "rect",
        components = { { type = "UIRollPollingPlayerView" } },
        children = { strip(0), strip(1), strip(2), column() },
      },
      kit.label({ name = "Spark", text = "✨", size = font.heading,
        rect = kit.rect({ 1, 1 }, { -10, -10 }, { 80, 80 }) }),
    },
  }
end

return roll
