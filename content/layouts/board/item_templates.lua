-- Every item of the board: one template and a table of kinds. Each entry is the
-- template of one of the battle loader's item keys ("Item3", "ItemBomb5", "ItemCrown");
-- the files in items/ hand one entry each to the loader. The item views find their
-- parts by the child names used here. Pictures are named by pack address.
local ART = "board/"
local SIZE = { 136, 136 } -- pixels: 1.36 units on a 1.52 cell
local ORDER = 100 -- the item views' default order
local SHEET = "board" -- the pictures drawn side by side on the board share one texture
-- The items share one material, so that the battle dims or brightens them all at once
-- through its "_Sat" (and they still draw in one call).
local SHADER = "Sprites/Saturation"

local function picture(file, order)
  return { sprite = { address = ART .. file .. ".svg", size = SIZE, sheet = SHEET }, order = order or ORDER,
    shader = SHADER }
end

-- The item's state machine: every trigger of the views leads to its clip; the short
-- ones come back to "Default" when they end.
local function keys(...)
  return { ... }
end

local function scale(path, points)
  return {
    { path = path, property = "scale.x", keys = points.x },
    { path = path, property = "scale.y", keys = points.y or points.x },
  }
end

local function with(curves, curve)
  curves[#curves + 1] = curve
  return curves
end

local function clip(name, length, curves, wrap)
  return { name = name, length = length, wrap = wrap or "once", curves = curves }
end

local function animator(path)
  local pop = keys({ 0, 0 }, { 0.16, 1.12 }, { 0.26, 1 })
  local clips = {
    clip("Default", 1, scale(path, { x = keys({ 0, 1 }, { 1, 1 }) }), "loop"),
    clip("Create", 0.26, scale(path, { x = pop })),
    clip("Showup", 0.26, scale(path, { x = pop })),
    clip("FinalShowup", 0.26, scale(path, { x = pop })),
    -- A landing squashes the piece and lets it spring back.
    clip("Fall", 0.24, scale(path, {
      x = keys({ 0, 1 }, { 0.06, 1.14 }, { 0.14, 0.95 }, { 0.24, 1 }),
      y = keys({ 0, 1 }, { 0.06, 0.8 }, { 0.14, 1.06 }, { 0.24, 1 }),
    })),
    clip("PreExplode", 0.3, scale(path, { x = keys({ 0, 1 }, { 0.12, 1.2 }, { 0.3, 1.08 }) })),
    clip("Explode", 0.2, with(scale(path, { x = keys({ 0, 1.08 }, { 0.08, 1.3 }, { 0.2, 0.2 }) }),
      { path = path, property = "alpha", keys = keys({ 0, 1 }, { 0.2, 0 }) })),
    clip("Idle", 0.6, { { path = path, property = "rotation.z",
      keys = keys({ 0, 0 }, { 0.15, -9 }, { 0.45, 9 }, { 0.6, 0 }) } }),
    clip("Disappear", 0.3, scale(path, { x = keys({ 0, 1 }, { 0.3, 0 }) })),
    clip("LionHide", 0.3, scale(path, { x = keys({ 0, 1 }, { 0.3, 0 }) })),
    -- A press squeezes the piece and lets it spring back: nothing else restores it
    -- when the swipe that follows is refused or never comes.
    clip("Compress", 0.28, scale(path, { x = keys({ 0, 1 }, { 0.1, 0.7 }, { 0.2, 1.08 }, { 0.28, 1 }) })),
    clip("Amplify", 0.3, scale(path, { x = keys({ 0, 0.6 }, { 0.18, 1.2 }, { 0.3, 1 }) })),
  }
  local triggers = { "Create", "Fall", "Explode", "PreExplode", "Idle", "Showup", "Disappear", "Compress",
    "Amplify", "FinalShowup", "LionHide" }
  local transitions = {}
  for _, trigger in ipairs(triggers) do
    transitions[#transitions + 1] = { from = "*", to = trigger, trigger = trigger }
  end
  for _, back in ipairs({ "Create", "Showup", "FinalShowup", "Fall", "Idle", "Compress", "Amplify" }) do
    transitions[#transitions + 1] = { from = back, to = "Default", exitTime = 1 }
  end
  return { default = "Default", triggers = triggers, clips = clips, transitions = transitions }
end

-- The root animates the sprite at the end of `path` ("ItemSprite", "RedBlue/redblue02"):
-- one child a step of the path, the picture on the last.
local function nested(path)
  return function(key, file)
    local names = {}
    for name in path:gmatch("[^/]+") do names[#names + 1] = name end
    local node = { name = names[#names], sprite = picture(file) }
    for i = #names - 1, 1, -1 do node = { name = names[i], children = { node } } end
    return { name = key, animator = animator(path), children = { node } }
  end
end

-- The common shape: the root with its animator and the sprite "ItemSprite".
local plain = nested("ItemSprite")

-- The sprite "ItemSprite" draws nothing of its own: its child `part` carries the picture
-- and an animator of its own, which its view drives.
local function partUnderSprite(key, file, part, partAnimator)
  return {
    name = key,
    animator = animator("ItemSprite"),
    children = { {
      name = "ItemSprite",
      sprite = { order = ORDER, shader = SHADER },
      children = { { name = part, sprite = picture(file), animator = partAnimator } },
    } },
  }
end

-- Kinds whose views look for parts of their own.
local shapes = {}

function shapes.Arrow(key, file)
  local wing = function(name) return { name = name } end
  return {
    name = key,
    animator = animator("Rocket/hj_hhs"),
    clips = { default = "Default", clip("Default", 0.4, scale("Rocket/hj_hhs", { x = keys({ 0, 1 }, { 0.4, 1 }) })) },
    children = { {
      name = "Rocket",
      children = {
        { name = "hj_ty" }, { name = "hj_hhs", sprite = picture(file) },
        wing("hj_bj01"), wing("hj_bj02"), wing("hj_bj02_1"), wing("hj_bj03"),
      },
    } },
  }
end

shapes.Bean = nested("RedBlue/redblue02")
shapes.Crystal = nested("Amethyst/tool_zishuijing01")

-- The chest's own sprite is made clear by its view: the art shows through a child.
function shapes.Treasure(key, file)
  return {
    name = key,
    animator = animator("box/Chest"),
    children = { {
      name = "box",
      sprite = picture(file),
      children = { { name = "Chest", sprite = picture(file, ORDER + 1) } },
    } },
  }
end

shapes.Monster = nested("monster")

-- Conch and puffer animate the first child of their sprite.
local function animatedBody(key, file)
  return {
    name = key,
    children = { {
      name = "ItemSprite",
      sprite = { order = ORDER, shader = SHADER },
      children = { { name = "Body", sprite = picture(file, ORDER + 1), animator = animator("") } },
    } },
  }
end
shapes.Conch = animatedBody
shapes.Puffer = animatedBody

-- The butterfly and the diamond carry a model under their sprite: its own animator
-- flaps or sparkles it ("Idle" by default, "Fly" faster), and it draws with the sprite.
local function modelAnimator(beat, stretch)
  local function beatClip(name, length)
    return clip(name, length, scale("", { x = keys({ 0, 1 }, { length / 2, stretch }, { length, 1 }) }), "loop")
  end
  return {
    default = "Idle",
    triggers = { "Idle", "Fly" },
    clips = { beatClip("Idle", beat), beatClip("Fly", beat / 3) },
    transitions = { { from = "*", to = "Idle", trigger = "Idle" }, { from = "*", to = "Fly", trigger = "Fly" } },
  }
end

local function modelItem(beat, stretch)
  return function(key, file)
    return partUnderSprite(key, file, "Model", modelAnimator(beat, stretch))
  end
end
shapes.Butterfly = modelItem(0.5, 0.55)
shapes.Diamond = modelItem(1.4, 0.9)

-- The note glows: two sparkles, two turning lights and a soft halo under "effect".
local function glow(name, file, size, order)
  local art = { address = "fx/" .. file .. ".svg", size = size }
  return { name = name, sprite = { sprite = art, order = order, additive = true } }
end

function shapes.MusicalNote(key, file)
  local sparkle = function(name)
    return {
      name = name,
      particles = { loop = true, rate = 3, max = 6, lifetime = { 0.6, 1.0 }, speed = { 0.2, 0.5 },
        size = { 0.12, 0.22 }, radius = 0.4, color = "#fff6c8", order = ORDER + 4 },
    }
  end
  local spin = clip("Default", 4, {
    { path = "skill_light", property = "rotation.z", keys = keys({ 0, 0 }, { 4, 360 }) },
    { path = "skill_light2", property = "rotation.z", keys = keys({ 0, 0 }, { 4, -360 }) },
  }, "loop")
  return {
    name = key,
    animator = animator("ItemSprite"),
    children = { {
      name = "ItemSprite",
      sprite = picture(file),
      children = { {
        name = "effect",
        clips = { default = "Default", spin },
        children = {
          sparkle("Particle1"), sparkle("Particle2"),
          glow("skill_light", "star", { 150, 150 }, ORDER + 3), glow("skill_light2", "star", { 120, 120 }, ORDER + 3),
          { name = "mask", children = { glow("glow1", "glow", { 170, 170 }, ORDER + 2) } },
        },
      } },
    } },
  }
end

-- An animator that also answers the given triggers, each clip going back to "Default".
local function withTriggers(base, extras)
  for _, extra in ipairs(extras) do
    local name = extra[1]
    base.clips[#base.clips + 1] = clip(name, extra[2], extra[3])
    base.triggers[#base.triggers + 1] = name
    base.transitions[#base.transitions + 1] = { from = "*", to = name, trigger = name }
    base.transitions[#base.transitions + 1] = { from = name, to = "Default", exitTime = 1 }
  end
  return base
end

local function spin(path, length, degrees)
  return { { path = path, property = "rotation.z", keys = keys({ 0, 0 }, { length, degrees }) } }
end

shapes.Mushroom = nested("ItemSprite/sp_item")

-- The bat's model is the sprite's first child: its view scales it and triggers "Bomb" on it.
function shapes.Bat(key, file)
  local bomb = { "Bomb", 0.3, scale("", { x = keys({ 0, 1 }, { 0.12, 1.4 }, { 0.3, 0.3 }) }) }
  return partUnderSprite(key, file, "Model", withTriggers(animator(""), { bomb }))
end

-- The weapon is the sprite's first child; its hero drives it by "Attract", "Rotate" and "Idle".
function shapes.Bomberman(key, file)
  local attract = { "Attract", 0.7, scale("", { x = keys({ 0, 1 }, { 0.2, 1.25 }, { 0.45, 0.9 }, { 0.7, 1.1 }) }) }
  local rotate = { "Rotate", 0.8, spin("", 0.8, 720) }
  return partUnderSprite(key, file, "Weapon", withTriggers(animator(""), { attract, rotate }))
end

-- The cuttlefish animates the first child of its sprite and restarts its dye effect.
function shapes.Cuttlefish(key, file)
  local shape = animatedBody(key, file)
  shape.children[#shape.children + 1] = {
    name = "Fx_ingame_Skill_zhangyu",
    active = false,
    sprite = { sprite = { address = ART .. file .. ".svg", size = { 200, 200 } }, color = "#5a1a7373",
      order = ORDER - 1 },
  }
  return shape
end

-- Kind -> its key prefix, its picture name and the colour numbers it comes in; no
-- numbers for the kinds with one look.
local kinds = {
  { "Item", "NormalColor", 1, 6 }, { "ItemBomb", "Bomb", 1, 6 }, { "ItemHRocket", "HRocket", 1, 6 },
  { "ItemVRocket", "VRocket", 1, 6 }, { "ItemLightning", "Lightning", 1, 6 }, { "ItemArrow", "Arrow", 1, 6 },
  { "ItemMushroom", "Mushroom", 1, 6 }, { "ItemButterfly", "Butterfly", 1, 6 },
  { "ItemMusicalNote", "MusicalNote", 1, 6 }, { "ItemSkull", "Skull", 3, 6 }, { "ItemDiamond", "Diamond", 3, 6 },
  { "ItemCrown", "Crown" }, { "ItemTreasure", "Treasure" }, { "ItemMonster", "Monster" }, { "ItemBean", "Bean" },
  { "ItemCrystal", "Crystal" }, { "ItemBomberman", "Bomberman" }, { "ItemConch", "Conch" },
  { "ItemCuttlefish", "Cuttlefish" }, { "ItemPuffer", "Puffer" }, { "ItemBat", "Bat" },
}

local templates = {}
for _, kind in ipairs(kinds) do
  local prefix, art, first, last = kind[1], kind[2], kind[3], kind[4]
  local make = shapes[art] or plain
  if first then
    for n = first, last do
      templates[prefix .. n] = make(prefix .. n, art .. "_Color" .. n)
    end
  else
    templates[prefix] = make(prefix, art)
  end
end

return templates
