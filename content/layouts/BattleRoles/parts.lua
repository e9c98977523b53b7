-- The heroes' own templates, by view class: the objects a skill copies onto the board
-- (kept inactive in the layout) and the tuning set on the view. A hero without an
-- entry has only the shared parts of the template.
local parts = {}

local ORDER_EFFECT = 300 -- above the items (100) and their front order (200)

local function art(file, px) return { address = file, size = { px, px } } end
local function hero(file, px) return art("art/heroes/" .. file .. ".svg", px) end
local function fx(file, px) return art("art/fx/" .. file .. ".svg", px) end
local function curve(path, property, keys) return { path = path, property = property, keys = keys } end
local function scale(path, keys) return curve(path, "scale.x", keys), curve(path, "scale.y", keys) end
local function clip(name, length, curves, wrap)
  return { name = name, length = length, wrap = wrap, curves = curves }
end

--- A glow that grows in over a cell, breathes, and fades when switched "Off" or hidden.
local function light(name, colour, px)
  return { name = name, active = false,
    sprite = { sprite = fx("glow", px or 190), color = colour, additive = true, order = ORDER_EFFECT },
    clips = { default = "Default", play = true,
      clip("Default", 0.3, { scale("", { { 0, 0.3 }, { 0.3, 1 } }), curve("", "alpha", { { 0, 0 }, { 0.3, 1 } }) }),
      clip("Idle", 1, { curve("", "alpha", { { 0, 1 }, { 0.5, 0.7 }, { 1, 1 } }) }, "loop"),
      clip("Off", 0.3, { curve("", "alpha", { { 0, 1 }, { 0.3, 0 } }) }),
      clip("Hide", 0.3, { curve("", "alpha", { { 0, 1 }, { 0.3, 0 } }) }) } }
end

--- A figure that flies or walks: its picture bobs while it moves.
local function flyer(name, file, px)
  return { name = name, active = false,
    animator = { default = "Default", triggers = { "Hide" },
      clips = { clip("Default", 0.4, { curve("Body", "position.y", { { 0, 0 }, { 0.2, 0.15 }, { 0.4, 0 } }) }, "loop"),
        clip("Hide", 0.3, { scale("Body", { { 0, 1 }, { 0.3, 0 } }) }) },
      transitions = { { from = "*", to = "Hide", trigger = "Hide" } } },
    children = { { name = "Body", sprite = { sprite = hero(file, px), order = ORDER_EFFECT + 5 } } } }
end

parts.DuckView = {
  nodes = function()
    return { flyer("Duck", "duck", 200), light("BlinkTemplate", "#fff3a0") }
  end,
}

parts.ArmyDuckView = {
  nodes = function()
    return {
      light("LightFXTemplate", "#b8ff8a", 170),
      light("BlinkTemplate", "#d8ffb0"),
      { name = "Fuwen", active = false, sprite = { sprite = hero("rune", 120), additive = true, order = ORDER_EFFECT },
        clips = { default = "Default", play = true,
          clip("Default", 0.6, { curve("", "rotation.z", { { 0, 0 }, { 0.6, 180 } }) }, "loop") } },
      flyer("SmallCorpse", "corpse", 150),
    }
  end,
}

parts.BalloonView = {
  nodes = function()
    local spears = {}
    for i = 1, 3 do
      spears[i] = { name = "Spear" .. i, active = false,
        children = { { name = "Body", sprite = { sprite = hero("spear", 260), order = ORDER_EFFECT + 5 },
          clips = { default = "Default", play = true,
            clip("Default", 0.3, { scale("", { { 0, 0.4 }, { 0.3, 1 } }) }),
            clip("Hide", 0.3, { curve("", "alpha", { { 0, 1 }, { 0.3, 0 } }) }) } } } }
    end
    return { { name = "Spears", children = spears } }
  end,
}

parts.BlockHeadView = {
  nodes = function()
    return {
      light("HandLight", "#8fd3ff"),
      { name = "SporesTemplate", active = false,
        sprite = { sprite = hero("spore", 110), order = ORDER_EFFECT + 5 },
        clips = { default = "Default", play = true,
          clip("Default", 0.8, { curve("", "rotation.z", { { 0, 0 }, { 0.8, 360 } }) }, "loop") } },
      { name = "BulleTemplate", active = false,
        sprite = { sprite = fx("ring", 260), color = "#8fd3ff", additive = true, order = ORDER_EFFECT },
        animator = { default = "Default",
          clips = { clip("Default", 0.5, { scale("", { { 0, 0.2 }, { 0.5, 1.4 } }),
            curve("", "alpha", { { 0, 1 }, { 0.5, 0 } }) }) } } },
    }
  end,
}

function parts.Nodes(row)
  local entry = parts[row.class]
  return entry and entry.nodes and entry.nodes(row) or {}
end

function parts.Fields(row)
  local entry = parts[row.class]
  return entry and entry.fields and entry.fields(row) or {}
end

return parts
