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

--- A square of shade, tinted and stretched by its view over the board.
local function shade(name, colour, order)
  return { name = name, active = false, sprite = { sprite = fx("shade", 64), color = colour, order = order } }
end

--- A burst that grows and fades once: "Default".
local function burst(name, file, colour, px)
  return { name = name, active = false,
    sprite = { sprite = fx(file, px), color = colour, additive = true, order = ORDER_EFFECT + 10 },
    clips = { default = "Default", play = true,
      clip("Default", 0.8, { scale("", { { 0, 0.3 }, { 0.3, 1.3 }, { 0.8, 1.6 } }),
        curve("", "alpha", { { 0, 1 }, { 0.8, 0 } }) }) } }
end

parts.BombermanView = {
  nodes = function()
    -- The weapon (161) and the items it pulls (162) draw above the cover.
    return { shade("BlackCover", "#000000", 160), light("LightFXTemplate", "#ffe45e", 170) }
  end,
}

parts.CarnationView = {
  nodes = function()
    return {
      light("BackFXTemplate", "#ff8fab"),
      { name = "SelectBoxTemplate", active = false,
        sprite = { sprite = fx("ring", 330), color = "#ff4f8b", additive = true, order = ORDER_EFFECT },
        clips = { default = "Default", play = true,
          clip("Default", 1, { curve("", "alpha", { { 0, 1 }, { 0.5, 0.65 }, { 1, 1 } }) }, "loop") } },
      burst("SelectBoxExplodeTemplate", "star", "#ffd1e0", 360),
    }
  end,
}

parts.CloversView = {
  nodes = function()
    return { { name = "CloverTemplate", active = false,
      sprite = { sprite = hero("clover", 120), order = ORDER_EFFECT + 5 },
      clips = { default = "Default",
        clip("Default", 0.3, { scale("", { { 0, 0.4 }, { 0.3, 1 } }) }),
        clip("Hide", 0.3, { scale("", { { 0, 1 }, { 0.3, 0 } }), curve("", "alpha", { { 0, 1 }, { 0.3, 0 } }) }) } } }
  end,
}

--- The worm's marker and its road builder over a 7 x 7 tile grid (the board's size).
parts.WormView = {
  nodes = function()
    return {
      flyer("Horse", "worm", 150),
      { name = "Road", components = { { type = "CreateRoad" } },
        children = { { name = "Tiles", active = false,
          components = { { type = "TileManager", gridX = 7, gridY = 7, threading = true } } } } },
    }
  end,
}

--- A blot of the witch's potion: a puddle, a dirt mark or a dot.
local function blot(name, file, colour, px)
  return { name = name, active = false,
    sprite = { sprite = fx(file, px), color = colour, order = ORDER_EFFECT },
    clips = { default = "Default", play = true,
      clip("Default", 0.3, { scale("", { { 0, 0.2 }, { 0.2, 1.15 }, { 0.3, 1 } }),
        curve("", "alpha", { { 0, 0 }, { 0.15, 0.9 } }) }) } }
end

parts.WitchView = {
  nodes = function()
    return {
      blot("Water1Template", "glow", "#a34dff", 230),
      blot("Water2Template", "streak", "#8a3ad8", 200),
      blot("DirtyMark1Template", "dot", "#5a1fa8", 70),
      blot("DirtyMark2Template", "spark", "#c48aff", 80),
      blot("DirtyDot1Template", "dot", "#3a0f78", 26),
      blot("DirtyDot2Template", "dot", "#e0b8ff", 22),
    }
  end,
}

parts.FireDragonView = {
  nodes = function()
    return {
      -- The glow laid over each marked item; it rides with the item.
      { name = "MaskColorTemplate", active = false,
        sprite = { sprite = fx("glow", 200), color = "#ff7a2a", additive = true, order = ORDER_EFFECT },
        clips = { default = "Default", play = true,
          clip("Default", 0.6, { curve("", "alpha", { { 0, 0.4 }, { 0.3, 1 }, { 0.6, 0.4 } }) }, "loop") } },
      -- One flame, pointing along +X; the view turns each along its line.
      { name = "FireTemplate", active = false,
        children = { { name = "Flame",
          sprite = { sprite = fx("streak", 300), color = "#ffb03a", additive = true, order = ORDER_EFFECT + 10 },
          clips = { default = "Default", play = true,
            clip("Default", 0.4, { scale("", { { 0, 0.2 }, { 0.25, 1.2 }, { 0.4, 1 } }) }),
            clip("Idle", 0.5, { curve("", "alpha", { { 0, 1 }, { 0.25, 0.7 }, { 0.5, 1 } }) }, "loop") } } } },
    }
  end,
}

parts.FireworksView = {
  nodes = function()
    return {
      { name = "BullsEye", active = false,
        sprite = { sprite = fx("ring", 220), color = "#ff5a3a", additive = true, order = ORDER_EFFECT + 10 },
        clips = { default = "Default",
          clip("Default", 0.3, { curve("", "alpha", { { 0, 0 }, { 0.3, 1 } }) }),
          clip("Idle", 0.6, { curve("", "rotation.z", { { 0, 0 }, { 0.6, 90 } }) }, "loop"),
          clip("Hide", 0.3, { curve("", "alpha", { { 0, 1 }, { 0.3, 0 } }) }) } },
      burst("Bullet", "star", "#ffe14a", 420),
    }
  end,
}

-- The fox's spray and paint mark per colour (3 to 6).
local FOX_COLOURS = { [3] = "#7ee081", [4] = "#ffe14a", [5] = "#c48aff", [6] = "#ff9a3a" }
local function spray(n)
  return { name = "Color" .. n .. "Gas", active = false,
    sprite = { sprite = fx("spark", 170), color = FOX_COLOURS[n], additive = true, order = ORDER_EFFECT + 10 },
    clips = { default = "Idle",
      clip("Idle", 0.3, { curve("", "rotation.z", { { 0, -8 }, { 0.15, 8 }, { 0.3, -8 } }) }, "loop"),
      clip("Skill", 0.3, { scale("", { { 0, 1 }, { 0.15, 1.2 }, { 0.3, 1 } }) }, "loop"),
      clip("Hide", 0.3, { curve("", "alpha", { { 0, 1 }, { 0.3, 0 } }) }) } }
end
local function mark(n)
  return { name = "Color" .. n .. "Mark", active = false, components = { { type = "FoxMarkView" } },
    sprite = { sprite = fx("dot", 120), color = FOX_COLOURS[n], order = ORDER_EFFECT },
    clips = { default = "Default", play = true,
      clip("Default", 0.2, { scale("", { { 0, 0.3 }, { 0.2, 1 } }) }),
      clip("Hide", 0.4, { curve("", "alpha", { { 0, 1 }, { 0.4, 0 } }) }) },
    children = { { name = "Drip", euler = { 0, 0, -90 },
      sprite = { sprite = fx("streak", 60), color = FOX_COLOURS[n], order = ORDER_EFFECT - 1 } } } }
end

parts.FoxView = {
  nodes = function()
    local nodes = {}
    for n = 3, 6 do
      nodes[#nodes + 1] = spray(n)
      nodes[#nodes + 1] = mark(n)
    end
    return nodes
  end,
}

-- The circles round Cupid's targets, one per colour, each with a ray to every side.
local CIRCLE_COLOURS = { "#5ab0ff", "#ff5a5a", "#7ee081", "#ffe14a", "#c48aff", "#ff9a3a" }
local function circle(index)
  local rays = {}
  for side, turn in pairs({ U = 90, R = 0, L = 180, D = 270 }) do
    -- An arrow turned towards its side, from the circle's centre.
    rays[#rays + 1] = { name = side, active = false, euler = { 0, 0, turn },
      sprite = { sprite = fx("arrows", 260), color = CIRCLE_COLOURS[index], additive = true, order = ORDER_EFFECT } }
  end
  table.sort(rays, function(a, b) return a.name < b.name end)
  return { name = "CircleLight" .. index, active = false,
    sprite = { sprite = fx("ring", 190), color = CIRCLE_COLOURS[index], additive = true, order = ORDER_EFFECT },
    clips = { default = "Default", play = true,
      clip("Default", 0.4, { scale("", { { 0, 0.4 }, { 0.25, 1.15 }, { 0.4, 1 } }) }) },
    children = rays }
end

parts.CupidView = {
  nodes = function()
    -- The hand light stands in a group of its own: the skill enlarges and then shrinks
    -- what stands beside it, which must not be the rest of the hero's show.
    local nodes = { { name = "Hand", children = { light("HandLight", "#ffb3d1") } },
      { name = "SporesTemplate", active = false,
        sprite = { sprite = hero("heart", 100), order = ORDER_EFFECT + 5 },
        clips = { default = "Default", play = true,
          clip("Default", 0.8, { curve("", "rotation.z", { { 0, 0 }, { 0.8, 360 } }) }, "loop") } } }
    for i = 1, 6 do nodes[#nodes + 1] = circle(i) end
    return nodes
  end,
}

-- Doctor's balls and colour waves by colour number (3 to 6).
local DOCTOR_COLOURS = { [3] = "#7ee081", [4] = "#ffe14a", [5] = "#c48aff", [6] = "#ff9a3a" }
local function ball(n)
  return { name = "Ball" .. n .. "Obj", active = false,
    sprite = { sprite = fx("orb", 130), color = DOCTOR_COLOURS[n], order = ORDER_EFFECT + 5 },
    clips = { default = "Default",
      clip("Default", 0.3, { scale("", { { 0, 0 }, { 0.3, 1 } }) }),
      clip("Idle", 1, { curve("", "position.y", { { 0, 1 }, { 0.5, 1.1 }, { 1, 1 } }) }, "loop"),
      clip("Skill", 0.6, { scale("", { { 0, 1 }, { 0.3, 1.4 }, { 0.6, 1 } }) }),
      clip("Out", 0.2, { scale("", { { 0, 1 }, { 0.2, 0 } }) }) } }
end

parts.DoctorView = {
  nodes = function()
    local nodes = { burst("BoomFX", "glow", "#e8f7ff", 420) }
    for n = 3, 6 do
      nodes[#nodes + 1] = ball(n)
      nodes[#nodes + 1] = burst("Color" .. n .. "FX", "ring", DOCTOR_COLOURS[n], 900)
    end
    return nodes
  end,
}

parts.HatView = {
  nodes = function()
    return {
      -- The trail is a soft star that follows the special out of the hat.
      { name = "BallFXTemplate", active = false,
        sprite = { sprite = fx("star", 120), color = "#c8d0ff", additive = true, order = ORDER_EFFECT + 20 },
        clips = { default = "Default", play = true,
          clip("Default", 0.6, { curve("", "rotation.z", { { 0, 0 }, { 0.6, -360 } }) }, "loop") } },
      light("LightFXTemplate", "#9fa8ff", 170),
    }
  end,
  -- The specials leave from the top of the hat, which moves with the back animation.
  back = { { name = "ShootPoint", position = { 0, 1.6, 0 } } },
}

parts.OwlView = {
  nodes = function() return { light("BackFXTemplate", "#ffd08a", 170) } end,
}

parts.TrainView = {
  nodes = function()
    return {
      { name = "FlyerTemplate", active = false,
        clips = { default = "Idle",
          clip("Idle", 0.6, { curve("Body", "position.y", { { 0, 0 }, { 0.3, 0.12 }, { 0.6, 0 } }) }, "loop"),
          clip("Fire", 0.3, { scale("Body", { { 0, 1 }, { 0.15, 1.2 }, { 0.3, 1 } }) }),
          clip("Explode", 0.4, { scale("Body", { { 0, 1 }, { 0.2, 1.35 }, { 0.4, 1.1 } }) }),
          clip("Hide", 0.3, { scale("Body", { { 0, 1.1 }, { 0.3, 0 } }) }) },
        children = {
          { name = "Body", sprite = { sprite = hero("locomotive", 130), order = ORDER_EFFECT + 6 } },
          { name = "Wheels", sprite = { sprite = fx("spark", 90), color = "#ffe45c", additive = true,
            order = ORDER_EFFECT + 7 }, position = { 0, -0.5, 0 },
            animator = { default = "Default", triggers = { "Hide" },
              clips = { clip("Default", 0.2, { curve("", "rotation.z", { { 0, 0 }, { 0.2, 90 } }) }, "loop"),
                clip("Hide", 0.2, { scale("", { { 0, 1 }, { 0.2, 0 } }) }) },
              transitions = { { from = "*", to = "Hide", trigger = "Hide" } } } } } },
      -- A beam one unit long from its origin: the view stretches it to the board's edge.
      { name = "LazerTemplate", active = false,
        clips = { default = "Default",
          clip("Default", 0.3, { curve("Beam", "alpha", { { 0, 0.8 }, { 0.15, 1 }, { 0.3, 0.8 } }) }, "loop"),
          clip("Hide", 0.3, { curve("Beam", "alpha", { { 0, 1 }, { 0.3, 0 } }) }) },
        children = { { name = "Beam", position = { 0.5, 0, 0 }, euler = { 0, 0, 90 },
          sprite = { sprite = { address = "art/fx/beam.svg", size = { 60, 100 } }, color = "#ff6b6b",
            additive = true, order = ORDER_EFFECT + 4 } } } },
      burst("BoomFX", "glow", "#ffd0d0", 900),
    }
  end,
}

-- MoonLight's markers: a ring and smoke behind the item, stars in front; one look for
-- each side's turn.
local function marker(name, colour)
  local function sparkle(part, file, rate, size)
    return { name = part, particles = { loop = true, rate = rate, max = 8, lifetime = { 0.6, 1.1 },
      speed = { 0.1, 0.4 }, size = size, radius = 0.45, color = colour, endColor = colour .. "00",
      sprite = fx(file, 64), additive = true, order = 99 } }
  end
  return { name = name, active = false, components = { { type = "MoonLightItemEffect" } },
    children = { sparkle("Circle", "ring", 2, { 0.5, 0.7 }), sparkle("Smoke", "glow", 3, { 0.4, 0.6 }),
      sparkle("Star", "star", 4, { 0.15, 0.3 }) } }
end

--- A streak of moonlight along a diagonal: the view places it and stretches it along x.
local function arrow(name, turn)
  return { name = name, active = false, euler = { 0, 0, turn },
    sprite = { sprite = { address = "art/fx/streak.svg", size = { 600, 120 } }, color = "#dfe6ff", additive = true,
      order = ORDER_EFFECT + 10 },
    clips = { default = "Default", play = true,
      clip("Default", 1, { curve("", "alpha", { { 0, 0 }, { 0.2, 1 }, { 0.7, 1 }, { 1, 0 } }) }) } }
end

parts.MoonLightView = {
  nodes = function()
    return {
      -- Lines running down to the right (the left arrow) and down to the left (the right one).
      arrow("ArrowLightLeftTemplate", -45),
      arrow("ArrowLightRightTemplate", 45),
      { name = "FixedLightPoint", active = false,
        sprite = { sprite = fx("orb", 160), color = "#f4f0ff", additive = true, order = ORDER_EFFECT + 8 },
        clips = { default = "Default", play = true,
          clip("Default", 1, { scale("", { { 0, 0.9 }, { 0.5, 1.1 }, { 1, 0.9 } }) }, "loop") } },
      { name = "FlyFXTemplate", active = false,
        sprite = { sprite = fx("spark", 90), color = "#fff6b0", additive = true, order = ORDER_EFFECT + 9 },
        trail = { time = 0.25, startWidth = 0.3, endWidth = 0.02, color = "#dfe6ff", order = ORDER_EFFECT + 8 } },
      marker("ItemChangeColorEffect1", "#ff8a8a"),
      marker("ItemChangeColorEffect2", "#8ac8ff"),
    }
  end,
}

parts.JojoView = {
  nodes = function()
    -- Four bones, one for each skull the skill can make.
    local bones = {}
    for i = 1, 4 do
      bones[i] = { name = "Bone" .. i, active = false, components = { { type = "CircleView" } },
        sprite = { sprite = fx("bone", 120), order = ORDER_EFFECT + 6 } }
    end
    return { { name = "Circles", active = false, components = { { type = "CircleManager" } }, children = bones } }
  end,
}

parts.LazerBeamView = {
  nodes = function()
    -- A slash across the whole board: a wide cyan glow round a white-hot core, which
    -- flashes wide as it cuts and then holds until the beam goes.
    local function layer(name, width, colour, order)
      return { name = name, sprite = { sprite = { address = "art/fx/slash.svg", size = { width, 1250 } },
        color = colour, additive = true, order = order } }
    end
    local function beam(name, turn)
      return { name = name, active = false, euler = { 0, 0, turn },
        clips = { default = "Default", play = true,
          clip("Default", 0.3, { curve("", "scale.x", { { 0, 0.2 }, { 0.12, 1.6 }, { 0.3, 1 } }),
            curve("", "scale.y", { { 0, 0.6 }, { 0.12, 1 } }) }) },
        children = { layer("Glow", 360, "#4ff6ff", ORDER_EFFECT + 10), layer("Core", 120, "#ffffff", ORDER_EFFECT + 11),
          layer("Heart", 60, "#ffffff", ORDER_EFFECT + 12) } }
    end
    return { beam("Horizontal", 90), beam("Vertical", 0) }
  end,
}

parts.MatchstickMenView = {
  nodes = function()
    return {
      { name = "SporesTemplate", active = false,
        sprite = { sprite = hero("spore", 110), order = ORDER_EFFECT + 5 },
        clips = { default = "Default", play = true,
          clip("Default", 0.8, { curve("", "rotation.z", { { 0, 0 }, { 0.8, 360 } }) }, "loop"),
          clip("Idle", 0.4, { scale("", { { 0, 1 }, { 0.2, 1.3 }, { 0.4, 1 } }) }) } },
      { name = "BulleTemplate", active = false,
        sprite = { sprite = fx("ring", 260), color = "#ffb35a", additive = true, order = ORDER_EFFECT },
        animator = { default = "Default",
          clips = { clip("Default", 0.5, { scale("", { { 0, 0.2 }, { 0.5, 1.4 } }),
            curve("", "alpha", { { 0, 1 }, { 0.5, 0 } }) }) } } },
    }
  end,
}

-- The scripted heroes: what their scripts fly onto the board, found by name.
--- A soft puff that breathes as it drifts from item to item (an animator, as the view asks).
local function puff(colour)
  return { name = "Smoke", active = false,
    sprite = { sprite = fx("glow", 230), color = colour, order = ORDER_EFFECT + 5 },
    animator = { default = "Default",
      clips = { clip("Default", 0.6, { scale("", { { 0, 0.85 }, { 0.3, 1.15 }, { 0.6, 0.85 } }) }, "loop") } } }
end

parts.PaintPotView = {
  nodes = function()
    return {
      -- A drop of paint, wobbling on its way to the item it bursts.
      { name = "Color3Note", active = false,
        sprite = { sprite = fx("orb", 120), color = "#ff6b8a", order = ORDER_EFFECT + 5 },
        clips = { default = "Default", play = true,
          clip("Default", 0.5, { scale("", { { 0, 0.8 }, { 0.25, 1.15 }, { 0.5, 0.8 } }) }, "loop") } },
    }
  end,
}

parts.SweepView = { nodes = function() return { puff("#e6f2f8") } end }
parts.DreamerView = { nodes = function() return { puff("#d9c2ff") } end }

parts.VoltageView = {
  -- The mark that lights each struck item while the charge builds.
  nodes = function() return { light("Mark", "#fff36b", 170) } end,
}

parts.WandView = {
  nodes = function()
    return {
      { name = "FlyFX", active = false,
        sprite = { sprite = fx("star", 110), color = "#ffc2f0", additive = true, order = ORDER_EFFECT + 20 },
        clips = { default = "Default", play = true,
          clip("Default", 0.5, { curve("", "rotation.z", { { 0, 0 }, { 0.5, 360 } }) }, "loop") } },
      burst("HitFX", "spark", "#ffe0f6", 260),
    }
  end,
}

parts.MissileView = {
  nodes = function()
    return {
      -- The bomb, glowing hot and spinning as it drops.
      { name = "Football", active = false,
        sprite = { sprite = fx("orb", 160), color = "#ff7a3a", order = ORDER_EFFECT + 20 },
        clips = { default = "Default", play = true,
          clip("Default", 0.4, { curve("", "rotation.z", { { 0, 0 }, { 0.4, 360 } }) }, "loop") } },
    }
  end,
}

function parts.Nodes(row)
  local entry = parts[row.class]
  return entry and entry.nodes and entry.nodes(row) or {}
end

--- Nodes a hero adds under its back animation, which move with it.
function parts.Back(row)
  local entry = parts[row.class]
  return entry and entry.back or {}
end

function parts.Fields(row)
  local entry = parts[row.class]
  return entry and entry.fields and entry.fields(row) or {}
end

return parts
