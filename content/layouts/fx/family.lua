-- The battle's effects: one template per effect kind, named as the kind. Each is
-- built from a handful of looks (burst, beam, light, flyer, ...) and the colour
-- table below, so sixty-odd effects stay one page. Effects glow: their sprites add
-- light to what is below. Clips: "Default" plays when an effect appears, "Off" and
-- "Hide" when it goes, "Create" for lights that grow in, "Idle" for markers that wait.

local tint = {
  blue = "#4fb4ff", red = "#ff5a6e", green = "#5ee07a", yellow = "#ffd84a",
  purple = "#c07bff", orange = "#ffa23a", white = "#ffffff", gold = "#ffe27a",
}
-- Board colours 3 to 6 in order; 1 and 2 follow the players (blue: the own side).
local colourNames = { "blue", "red", "green", "yellow", "purple", "orange" }
local variants = { "Blue", "Red", "Green", "Yellow", "Purple", "Orange" }

local ORDER_BURST, ORDER_FLYER, ORDER_LIGHT, ORDER_BANNER = 160, 300, 50, 400

-- The effects' pictures share the "fx" sheet, so that the effects of a chain draw in one
-- call; a line stretches its picture's whole texture along itself, so it keeps its own.
local SHEET = "fx"
local function art(file, px)
  return { address = "art/fx/" .. file, size = { px, px }, sheet = SHEET }
end
local function artWH(file, w, h)
  return { address = "art/fx/" .. file, size = { w, h }, sheet = SHEET }
end
local function lineArt(file, w, h)
  return { address = "art/fx/" .. file, size = { w, h } }
end

-- One key list per curve: { {seconds, value}, ... }.
local function curve(path, property, keys) return { path = path, property = property, keys = keys } end
local function scaleCurves(path, keys)
  return curve(path, "scale.x", keys), curve(path, "scale.y", keys)
end
local function clip(name, length, curves, wrap)
  return { name = name, length = length, wrap = wrap, curves = curves }
end
local function fadeOut(name, length, paths)
  local curves = {}
  for _, path in ipairs(paths) do curves[#curves + 1] = curve(path, "alpha", { { 0, 1 }, { length, 0 } }) end
  return clip(name, length, curves)
end
local function glowSprite(name, colour, px, order, alpha)
  return { name = name, sprite = { sprite = art("glow.svg", px), color = colour .. (alpha or ""), additive = true,
    order = order } }
end

-- A burst of sparks, all round.
local function sparks(colour, count, speed, life, size, order)
  return {
    name = "Sparks",
    particles = { loop = false, rate = 0, bursts = { { 0, count } }, lifetime = life, speed = speed, size = size,
      cone = 180, gravity = 4, color = colour, endColor = colour .. "00", endSize = 0.2, max = count,
      sprite = art("spark.svg", 64), additive = true, order = order },
  }
end

-- Looks --------------------------------------------------------------------

--- An item's burst: a flash, a ring that spreads, sparks all round.
local function burst(colour, scale)
  scale = scale or 1
  return {
    children = {
      glowSprite("Flash", colour, 256, ORDER_BURST),
      { name = "Ring",
        sprite = { sprite = art("ring.svg", 256), color = colour, additive = true, order = ORDER_BURST + 1 } },
      sparks(colour, 18, { 3 * scale, 7 * scale }, { 0.3, 0.6 }, { 0.25, 0.5 }, ORDER_BURST + 2),
    },
    clips = { default = "Default", play = true,
      clip("Default", 0.5, {
        curve("Flash", "alpha", { { 0, 1 }, { 0.35, 0 } }),
        scaleCurves("Flash", { { 0, 0.6 * scale }, { 0.12, 1.3 * scale }, { 0.35, 1.0 * scale } }),
        curve("Ring", "alpha", { { 0, 1 }, { 0.45, 0 } }),
        scaleCurves("Ring", { { 0, 0.2 * scale }, { 0.45, 1.7 * scale } }),
      }) },
  }
end

--- A big blast: a burst twice over with a heavier shock ring and smoke-coloured embers.
local function blast(colour)
  local look = burst(colour, 2.2)
  look.children[#look.children + 1] = sparks(tint.gold, 26, { 5, 10 }, { 0.4, 0.8 }, { 0.3, 0.6 }, ORDER_BURST + 3)
  look.children[#look.children].name = "Embers"
  return look
end

--- A rocket's beam down a whole column (rows turn it a quarter): the beam flares
--- open from the middle, streaks race to both ends.
local function beam(colour)
  return {
    children = {
      { name = "Beam",
        sprite = { sprite = artWH("beam.svg", 128, 1024), color = colour, additive = true, order = ORDER_BURST } },
      { name = "Core", sprite = { sprite = artWH("beam.svg", 48, 1024), color = "#ffffff", additive = true,
        order = ORDER_BURST + 1 } },
      { name = "Up", rect = { pos = { 0, 0 } }, particles = { loop = false, rate = 0, bursts = { { 0, 14 } },
        lifetime = { 0.25, 0.45 }, speed = { 14, 22 }, size = { 0.3, 0.5 }, cone = 6, color = colour,
        endColor = colour .. "00", sprite = art("dot.svg", 64), additive = true, order = ORDER_BURST + 2 } },
      { name = "Down", euler = { 0, 0, 180 }, particles = { loop = false, rate = 0, bursts = { { 0, 14 } },
        lifetime = { 0.25, 0.45 }, speed = { 14, 22 }, size = { 0.3, 0.5 }, cone = 6, color = colour,
        endColor = colour .. "00", sprite = art("dot.svg", 64), additive = true, order = ORDER_BURST + 2 } },
    },
    clips = { default = "Default", play = true,
      clip("Default", 0.6, {
        curve("Beam", "scale.x", { { 0, 0.1 }, { 0.08, 1.4 }, { 0.6, 0.2 } }),
        curve("Beam", "scale.y", { { 0, 0.2 }, { 0.12, 1.05 } }),
        curve("Beam", "alpha", { { 0, 1 }, { 0.35, 0.9 }, { 0.6, 0 } }),
        curve("Core", "scale.y", { { 0, 0.2 }, { 0.12, 1.05 } }),
        curve("Core", "alpha", { { 0, 1 }, { 0.45, 0 } }),
      }) },
  }
end

--- A lightning item's blast: a white-hot core and a crackling ring.
local function lightningBlast()
  local look = burst(tint.gold, 1.6)
  look.children[#look.children + 1] = glowSprite("Core", "#ffffff", 192, ORDER_BURST + 4)
  return look
end

--- A highlight under an item: it grows in, breathes while it stays, fades when told.
local function light(colour, order)
  return {
    children = { glowSprite("Glow", colour, 256, order or ORDER_LIGHT) },
    clips = { default = "Default", play = true,
      clip("Default", 1.0, {
        curve("Glow", "alpha", { { 0, 0.55 }, { 0.5, 0.95 }, { 1.0, 0.55 } }),
        scaleCurves("Glow", { { 0, 0.9 }, { 0.5, 1.05 }, { 1.0, 0.9 } }),
      }, "loop"),
      clip("Create", 0.25, { curve("Glow", "alpha", { { 0, 0 }, { 0.25, 0.9 } }),
        scaleCurves("Glow", { { 0, 0.3 }, { 0.25, 1.0 } }) }),
      fadeOut("Off", 0.17, { "Glow" }),
      fadeOut("Hide", 0.25, { "Glow" }) },
  }
end

--- The glow of an item about to explode: a quick, bright pulse.
local function preExplode()
  local look = light(tint.white, ORDER_BURST - 1)
  look.clips[1] = clip("Default", 0.3, {
    curve("Glow", "alpha", { { 0, 0.4 }, { 0.15, 1 }, { 0.3, 0.4 } }),
    scaleCurves("Glow", { { 0, 0.8 }, { 0.15, 1.1 }, { 0.3, 0.8 } }) }, "loop")
  return look
end

--- A flyer: its trail first (the flights find it there), then a bright orb.
local function flyer(colour, size)
  return {
    children = {
      { name = "Trail", trail = { time = 0.25, minDistance = 0.05, startWidth = 0.35, endWidth = 0.05,
        color = colour, endColor = colour .. "00", additive = true, order = ORDER_FLYER - 1 } },
      { name = "Orb", rect = { scale = size or 0.55 }, sprite = { sprite = art("orb.svg", 128), color = colour,
        additive = true, order = ORDER_FLYER } },
      { name = "Halo", rect = { scale = (size or 0.55) * 1.6 }, sprite = { sprite = art("glow.svg", 128),
        color = colour .. "a0", additive = true, order = ORDER_FLYER - 2 } },
    },
    clips = { default = "Default",
      clip("Default", 0.2, { scaleCurves("Orb", { { 0, 0.2 }, { 0.2, size or 0.55 } }) }),
      fadeOut("Hide", 0.3, { "Orb", "Halo" }) },
  }
end

--- The burst where an energy flyer meets its bar.
local function collectBurst(colour)
  return burst(colour, 0.8)
end

--- A step or extra-move marker: a badge that pops up and waits.
local function marker(colour, icon)
  return {
    children = {
      glowSprite("Glow", colour, 256, ORDER_BANNER - 1),
      { name = "Icon", sprite = { sprite = icon, color = "#ffffff", order = ORDER_BANNER } },
    },
    clips = { default = "Default", play = true,
      clip("Default", 0.4, { scaleCurves("Icon", { { 0, 0.2 }, { 0.2, 1.25 }, { 0.4, 1 } }),
        curve("Glow", "alpha", { { 0, 0 }, { 0.2, 1 }, { 0.4, 0.7 } }) }),
      clip("Idle", 1.2, { scaleCurves("Icon", { { 0, 1 }, { 0.6, 1.12 }, { 1.2, 1 } }),
        curve("Glow", "alpha", { { 0, 0.5 }, { 0.6, 0.9 }, { 1.2, 0.5 } }) }, "loop"),
      fadeOut("Hide", 0.3, { "Glow", "Icon" }) },
  }
end

--- The time-up banner across the screen, in the mover's colour.
local function timeup(colour)
  return {
    children = {
      { name = "Ribbon", sprite = { sprite = artWH("ribbon.svg", 1024, 256), color = colour, order = ORDER_BANNER } },
      { name = "Clock", rect = { pos = { 0, 0.2 } },
        sprite = { sprite = art("clock.svg", 256), order = ORDER_BANNER + 1 } },
      sparks(tint.gold, 30, { 4, 9 }, { 0.4, 0.9 }, { 0.3, 0.6 }, ORDER_BANNER + 2),
    },
    clips = { default = "Default", play = true,
      clip("Default", 1.167, {
        scaleCurves("Ribbon", { { 0, 0 }, { 0.18, 1.15 }, { 0.3, 1 }, { 0.95, 1 }, { 1.167, 0 } }),
        scaleCurves("Clock", { { 0, 0 }, { 0.25, 1.3 }, { 0.4, 1 }, { 0.95, 1 }, { 1.167, 0 } }),
        curve("Clock", "rotation.z", { { 0.4, 0 }, { 0.5, 12 }, { 0.6, -12 }, { 0.7, 8 }, { 0.8, 0 } }) }) },
  }
end

--- The big digit of a turn clock's last three seconds: it lands from large and fades.
--- The view picks the digit from the three held below (3, 2, 1), which never show. It is
--- placed at the top band's lower edge, so it hangs below that point, over the board.
local COUNT_DROP = -2.1
local function timeCount()
  local function held(n)
    return { name = tostring(n), active = false, sprite = { sprite = artWH("count_" .. n .. ".png", 300, 320),
      order = ORDER_BANNER + 2 } }
  end
  local glow = glowSprite("Glow", tint.gold, 256, ORDER_BANNER, "c0")
  glow.rect = { pos = { 0, COUNT_DROP } }
  return {
    components = { { type = "TimedownFxView" } },
    children = {
      glow,
      { name = "Digit", rect = { pos = { 0, COUNT_DROP } },
        sprite = { sprite = artWH("count_3.png", 300, 320), order = ORDER_BANNER + 1 } },
      { name = "Counts", children = { held(3), held(2), held(1) } },
    },
    clips = { default = "Default", play = true,
      clip("Default", 1.0, {
        scaleCurves("Digit", { { 0, 1.8 }, { 0.18, 0.9 }, { 0.28, 1.05 }, { 0.36, 1 }, { 1.0, 0.95 } }),
        curve("Digit", "alpha", { { 0, 0 }, { 0.12, 1 }, { 0.7, 1 }, { 1.0, 0 } }),
        scaleCurves("Glow", { { 0, 0.4 }, { 0.2, 2.2 }, { 0.6, 1.6 } }),
        curve("Glow", "alpha", { { 0, 0 }, { 0.15, 0.9 }, { 0.8, 0 } }) }) },
  }
end

--- Confetti in every colour, thrown up and falling.
local function confetti()
  local children = {}
  for i, name in ipairs(colourNames) do
    children[i] = { name = "Confetti" .. i, particles = { loop = false, rate = 0, bursts = { { 0, 16 } },
      lifetime = { 1.4, 2.2 }, speed = { 8, 14 }, size = { 0.18, 0.3 }, rotation = { 0, 360 }, cone = 40,
      gravity = 9, color = tint[name], endColor = tint[name] .. "00", endSize = 1, sprite = art("confetti.svg", 48),
      order = ORDER_BANNER } }
  end
  return { children = children }
end

--- A lightning bolt: two arcs, a wide coloured one and a white-hot core.
local function bolt(colour)
  local function arc(name, width, c, order)
    return { name = name, line = { worldSpace = true, startWidth = width, endWidth = width * 0.7, color = c,
      sprite = lineArt("line.svg", 16, 64), additive = true, order = order } }
  end
  return {
    components = { { type = "FXLightningView" } },
    children = { arc("Glow", 0.5, colour, ORDER_BURST + 5), arc("Core", 0.16, "#ffffff", ORDER_BURST + 6) },
  }
end

--- A star that flies from a monster to its targets.
local function starFlyer(colour)
  local look = flyer(colour, 0.6)
  look.children[2].sprite.sprite = art("star.svg", 128)
  look.children[2].sprite.color = tint.gold
  return look
end

--- A multiplier tip: a badge whose label the tip's view writes.
local function multiplierTip(colour)
  local look = marker(colour, art("star.svg", 128))
  look.components = { { type = "UIFXMultipleText" } }
  return look
end

-- The table: effect kind -> template ---------------------------------------

local fx = {
  FX_Bomb = blast(tint.orange),
  FX_Explode = burst(tint.white, 0.8),
  FX_PreExplode = preExplode(),
  FX_VRocket = beam(tint.gold),
  FX_HRocket = beam(tint.gold),
  FX_Lightning = lightningBlast(),
  FX_LightningDot = burst(tint.gold, 0.6),
  FX_LightningPath = bolt(tint.gold),
  FX_Score_Blue = flyer(tint.blue),
  FX_Score_Red = flyer(tint.red),
  FX_Collect_Blue = flyer(tint.blue, 0.4),
  FX_Collect_Red = flyer(tint.red, 0.4),
  FX_Collect_Explode_Blue = collectBurst(tint.blue),
  FX_Collect_Explode_Red = collectBurst(tint.red),
  FX_ExtraStep_Blue = marker(tint.blue, art("plus_one.svg", 128)),
  FX_ExtraStep_Red = marker(tint.red, art("plus_one.svg", 128)),
  FX_Extramove_Blue = marker(tint.blue, art("arrows.svg", 128)),
  FX_Extramove_Red = marker(tint.red, art("arrows.svg", 128)),
  FX_Timeup_Blue = timeup(tint.blue),
  FX_Timeup_Red = timeup(tint.red),
  FX_TimeCount = timeCount(),
  FX_Monster = starFlyer(tint.gold),
  FX_BigLight_Purple = light(tint.purple, ORDER_BURST),
  FX_SkillFull_light = light(tint.gold, ORDER_BURST),
  FX_Confetti = confetti(),
  FX_RotatedBone = { children = { { name = "Bone", sprite = { sprite = art("bone.svg", 128), order = ORDER_FLYER } } },
    clips = { default = "Default", play = true,
      clip("Default", 0.6, { curve("Bone", "rotation.z", { { 0, 0 }, { 0.6, 360 } }) }, "loop") } },
  FX_Mode421_Green = light(tint.green, ORDER_BURST),
  FX_Dye_Cuttlefish = burst(tint.purple, 1.4),
  -- Play modes: the arcade slash's running head, the crush-down's tramcar and the
  -- multiplier tip over a scoring group.
  FX_Lion_Head = starFlyer(tint.gold),
  FX_Tramcar = marker(tint.orange, art("arrows.svg", 128)),
  FX_MultiplierBlue = multiplierTip(tint.blue),
  FX_MultiplierRed = multiplierTip(tint.red),
}

for i, name in ipairs(colourNames) do
  local variant = variants[i]
  fx["FX_CommonLight_" .. variant] = light(tint[name])
  fx["FX_Explode_Color" .. i] = burst(tint[name])
  fx["FX_Mushroom_Match_Fly" .. i] = flyer(tint[name], 0.45)
  fx["FX_Explode_MusicalNote" .. i] = burst(tint[name], 1.2)
  fx["FX_Mode424_Line_" .. variant] = bolt(tint[name])
end

for name, look in pairs(fx) do look.name = name end
return fx
