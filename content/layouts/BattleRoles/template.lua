-- One hero's layout, from its row of the hero table (heroes.lua) and its own parts
-- (parts.lua): the skill view named by the row's class, the figure the HUD panel
-- shows ("Role"), the back animation ("BackSAnim"), the half-length portrait with
-- its glow ("AnimRoot"), the tip that asks for a target ("Tip"), then the hero's
-- own templates. The views find their parts by these names.
local kit = require("layouts.kit")
local heroes = require("layouts.BattleRoles.heroes")
local parts = require("layouts.BattleRoles.parts")
local theme = kit.theme
local palette, font = theme.palette, theme.font

-- Drawing orders of the skill's show above the darkened board.
local ORDER_BACK, ORDER_PORTRAIT = 420, 440
-- The show's layer: its own camera draws it over the HUD's bands, so that the hero
-- rises above the board's top edge instead of behind the opponent's band.
local SHOW_LAYER = "HeroShow"

--- Puts a part of the show, with everything under it, on the show's layer.
local function onShowLayer(node)
  node.layer = SHOW_LAYER
  for _, child in ipairs(node.children or {}) do onShowLayer(child) end
  return node
end

local function art(file, px) return { address = "art/heroes/" .. file, size = { px, px } } end
local function curve(path, property, keys) return { path = path, property = property, keys = keys } end
local function scale(path, keys) return curve(path, "scale.x", keys), curve(path, "scale.y", keys) end
local function clip(name, length, curves, wrap)
  return { name = name, length = length, wrap = wrap, curves = curves }
end

--- The figure on the player's panel: it breathes while idle and leaps when its skill plays.
--- It draws in the HUD's canvas (world pictures would sit under the HUD's bands), sized in
--- world units: the HUD keeps its world size when it takes the figure into a panel.
local FIGURE = 2.3
local function figure(row, tint)
  return {
    name = "Role",
    active = false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { FIGURE, FIGURE }),
    components = { { type = "RoleSpineGraphic" } },
    skeleton = { animation = "idle", clips = {
      clip("idle", 2, { curve("Body", "position.y", { { 0, 0 }, { 1, 0.08 }, { 2, 0 } }) }, "loop"),
      -- The HUD asks for "Idle" by that name.
      clip("Idle", 2, { curve("Body", "position.y", { { 0, 0 }, { 1, 0.08 }, { 2, 0 } }) }, "loop"),
      clip("Skill", 0.8, { curve("Body", "position.y", { { 0, 0 }, { 0.25, 0.6 }, { 0.5, 0 } }),
        scale("Body", { { 0, 1 }, { 0.25, 1.25 }, { 0.5, 0.92 }, { 0.8, 1 } }) }),
      clip("Remind", 0.6, { scale("Body", { { 0, 1 }, { 0.3, 1.12 }, { 0.6, 1 } }) }),
      clip("walk", 0.6, { curve("Body", "position.y", { { 0, 0 }, { 0.3, 0.15 }, { 0.6, 0 } }) }),
    } },
    children = {
      { name = "Body", rect = kit.rect("fill"),
        -- On the interface's sheet: the panel and its figure draw in one call.
        image = { sprite = { address = "art/heroes/portrait_" .. row.id .. ".svg", size = { 230, 230 },
          sheet = theme.sheet }, color = tint, preserveAspect = true, raycast = false } },
    },
  }
end

--- The burst of rays and the hero, large, behind the board while the skill plays.
local function back(row, tint)
  return {
    name = "BackSAnim",
    active = false,
    clips = { default = "Default",
      clip("Default", 0.5, { scale("Rays", { { 0, 0.2 }, { 0.35, 1.15 }, { 0.5, 1 } }),
        curve("Rays", "alpha", { { 0, 0 }, { 0.25, 1 } }), scale("Hero", { { 0, 0.3 }, { 0.3, 1.1 }, { 0.5, 1 } }) }),
      clip("Idle", 1.2, { scale("Rays", { { 0, 1 }, { 0.6, 1.06 }, { 1.2, 1 } }),
        curve("Rays", "rotation.z", { { 0, 0 }, { 1.2, 30 } }) }, "loop"),
      clip("Hide", 0.4, { curve("Rays", "alpha", { { 0, 1 }, { 0.4, 0 } }),
        curve("Hero", "alpha", { { 0, 1 }, { 0.4, 0 } }), scale("Hero", { { 0, 1 }, { 0.4, 0.6 } }) }),
    },
    children = {
      { name = "Rays",
        sprite = { sprite = art("back_" .. row.id .. ".svg", 900), additive = true, order = ORDER_BACK } },
      { name = "Hero", sprite = { sprite = art("portrait_" .. row.id .. ".svg", 460), color = tint,
        order = ORDER_PORTRAIT } },
      table.unpack(parts.Back(row)),
    },
  }
end

--- The half-length portrait (an animator with a "Hide" trigger) and the glow behind it.
local function portrait(row, tint)
  return {
    name = "AnimRoot",
    active = false,
    children = {
      { name = "BackFX", active = false, sprite = { sprite = art("back_" .. row.id .. ".svg", 760), additive = true,
        order = ORDER_BACK },
        clips = { default = "Default",
          clip("Default", 0.17, { scale("", { { 0, 0.3 }, { 0.17, 1 } }) }),
          clip("Idle", 1.5, { curve("", "rotation.z", { { 0, 0 }, { 1.5, 24 } }) }, "loop"),
          clip("Hide", 0.4, { curve("", "alpha", { { 0, 1 }, { 0.4, 0 } }) }) } },
      { name = "HalfPortrait", active = false,
        sprite = { sprite = art("portrait_" .. row.id .. ".svg", 520), color = tint, order = ORDER_PORTRAIT },
        animator = { default = "Show", triggers = { "Hide", "Skill", "Hit" },
          clips = {
            clip("Show", 0.35, { scale("", { { 0, 0.2 }, { 0.25, 1.1 }, { 0.35, 1 } }) }),
            clip("Skill", 0.5, { scale("", { { 0, 1 }, { 0.25, 1.15 }, { 0.5, 1 } }) }),
            clip("Hide", 0.4, { curve("", "alpha", { { 0, 1 }, { 0.4, 0 } }), scale("", { { 0, 1 }, { 0.4, 0.5 } }) }),
          },
          transitions = { { from = "*", to = "Hide", trigger = "Hide" },
            { from = "*", to = "Skill", trigger = "Skill" }, { from = "*", to = "Skill", trigger = "Hit" } } } },
    },
  }
end

--- The line that asks the player to choose a cell; it fades in above the board.
local function tip(row)
  local text = kit.label({ name = "Text", text = row.tip, size = font.heading, bold = true, color = palette.onColor,
    outline = 5, outlineColor = palette.night, rect = kit.rect({ 0.5, 0.5 }, { 0, 760 }, { 980, 140 }) })
  text.active = false
  return { name = "Tip", rect = kit.rect("fill"), canvas = { sortingOrder = 460 }, children = { text } }
end

return function(id, opts)
  local row = heroes[id]
  assert(row, "no hero " .. tostring(id) .. " in the hero table")
  local tint = opts and opts.tint or "#ffffff"
  local view = { type = row.class, _cardId = row.id, _skinId = opts and opts.skin or 0 }
  for name, value in pairs(parts.Fields(row)) do view[name] = value end
  local children = { figure(row, tint), onShowLayer(back(row, tint)), onShowLayer(portrait(row, tint)), tip(row) }
  for _, part in ipairs(parts.Nodes(row)) do children[#children + 1] = part end
  return { name = "Role_" .. id, components = { view }, children = children }
end
