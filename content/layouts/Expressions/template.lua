-- One expression's figure, from its row of the expression table (expressions.lua): a
-- glossy bubble with the glyph, idling on "animation1" (a gentle bob) and cheering on
-- "animation2" (a hop with a squash). The expression views play them by these names.
local kit = require("layouts.kit")
local expressions = require("layouts.Expressions.expressions")

local disc = { address = "art/battle_hud/disc.svg", size = { 128, 128 }, sheet = kit.theme.sheet }
local glow = { address = "art/battle_hud/glow.svg", size = { 128, 128 }, sheet = kit.theme.sheet }

local function curve(path, property, keys) return { path = path, property = property, keys = keys } end
local function scale(path, keys) return curve(path, "scale.x", keys), curve(path, "scale.y", keys) end

return function(id)
  local row = expressions[id]
  assert(row, "no expression " .. tostring(id) .. " in the expression table")
  return {
    name = "Prefab_" .. id,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 150, 150 }),
    components = { { type = "UIExpressionSpine" } },
    skeleton = { animation = "animation1", clips = {
      { name = "animation1", length = 1.6, wrap = "loop",
        curves = { curve("Body", "position.y", { { 0, 0 }, { 0.8, 8 }, { 1.6, 0 } }) } },
      { name = "animation2", length = 0.8, wrap = "loop", curves = {
        curve("Body", "position.y", { { 0, 0 }, { 0.2, 34 }, { 0.4, 0 }, { 0.8, 0 } }),
        scale("Body", { { 0, 1 }, { 0.2, 1.12 }, { 0.4, 0.9 }, { 0.55, 1.04 }, { 0.8, 1 } }),
        curve("Glow", "alpha", { { 0, 0.4 }, { 0.2, 1 }, { 0.8, 0.4 } }) } },
    } },
    children = {
      { name = "Glow", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 230, 230 }),
        image = { sprite = glow, color = row.color, raycast = false } },
      {
        name = "Body",
        rect = kit.rect("fill"),
        children = {
          { name = "Bubble", rect = kit.rect("fill"), image = { sprite = disc, color = "#ffffff", raycast = false } },
          { name = "Ring", rect = kit.rect("fill", { 0, 0 }, { -16, -16 }),
            image = { sprite = disc, color = row.color, raycast = false } },
          kit.label({ name = "Glyph", text = row.glyph, size = 84, rect = kit.rect("fill", { 0, 4 }, { 0, 0 }) }),
        },
      },
    },
  }
end
