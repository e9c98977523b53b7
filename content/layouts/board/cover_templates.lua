-- The covers of the board: one template and a table of kinds. Cell covers lie on the
-- tile ("Root/Sprite", one order above it) with a "Text" that pops up over the cell;
-- the files in covers/ hand one entry each to the battle loader's cover keys.
local ART = "board/"
local SIZE = { 140, 140 } -- pixels: a little inside the 1.52 cell
local SHEET = "board" -- shared with the items and tiles, so the board draws in few calls

local function picture(file, size)
  return { address = ART .. file .. ".svg", size = size or SIZE, sheet = SHEET }
end

local function cellCover(key, file, view, order)
  return {
    name = key,
    components = { { type = view } },
    children = {
      {
        name = "Root",
        children = {
          { name = "Sprite", sprite = { sprite = picture(file), order = order } },
        },
      },
      { name = "Text", rect = { pos = { 0, 0.3 } } },
    },
  }
end

-- Cover key -> picture, view and the sprite's authored order. The double score's view
-- shifts its template's orders, authored around 150, to the cell's.
local kinds = {
  { "CoverCellExtraMove", "CoverExtraMove", "ExtraMoveCoverView", 11 },
  { "CoverCellDoubleScore", "CoverDoubleScore", "DoubleScoreCoverView", 151 },
  { "CoverCellRainbow", "CoverRainbow", "RainbowCoverView", 11 },
}

local templates = {}
for _, kind in ipairs(kinds) do
  templates[kind[1]] = cellCover(kind[1], kind[2], kind[3], kind[4])
end

local function keys(...)
  return { ... }
end
local function scaleClip(name, length, path, points, wrap)
  return { name = name, length = length, wrap = wrap or "once", curves = {
    { path = path, property = "scale.x", keys = points }, { path = path, property = "scale.y", keys = points },
  } }
end
local function triggered(default, clips)
  local triggers, transitions = {}, {}
  for _, c in ipairs(clips) do
    if c.name ~= default then
      triggers[#triggers + 1] = c.name
      transitions[#transitions + 1] = { from = "*", to = c.name, trigger = c.name }
      transitions[#transitions + 1] = { from = c.name, to = default, exitTime = 1 }
    end
  end
  return { default = default, triggers = triggers, clips = clips, transitions = transitions }
end

-- The bull's-eye: the rings ("Root/Lower") shake when hit, the score circle pops its
-- bonus in and out and swells when it grows.
templates.CoverCellBullseye = {
  name = "CoverCellBullseye",
  components = { { type = "BullseyeCoverView" } },
  animator = triggered("Idle", {
    scaleClip("Idle", 1, "Root/Lower", keys({ 0, 1 }, { 1, 1 }), "loop"),
    scaleClip("Hit1", 0.3, "Root/Lower", keys({ 0, 1 }, { 0.1, 0.85 }, { 0.3, 1.05 })),
    scaleClip("Hit2", 0.3, "Root/Lower", keys({ 0, 1.05 }, { 0.15, 1.12 }, { 0.3, 1 })),
  }),
  children = { {
    name = "Root",
    children = {
      { name = "Lower", sprite = { sprite = picture("CoverBullseye"), order = 11 } },
      {
        name = "ScoreCircle",
        rect = { pos = { 0.5, 0.5 } },
        sprite = { sprite = { address = ART .. "CoverBullseyeScore.svg", size = { 64, 64 } }, order = 149 },
        animator = triggered("Shown", {
          scaleClip("Shown", 1, "", keys({ 0, 1 }, { 1, 1 }), "loop"),
          scaleClip("In", 0.25, "", keys({ 0, 0 }, { 0.18, 1.15 }, { 0.25, 1 })),
          scaleClip("Out", 0.25, "", keys({ 0, 1 }, { 0.25, 0 })),
          scaleClip("Higher", 0.35, "", keys({ 0, 1 }, { 0.15, 1.35 }, { 0.35, 1 })),
        }),
        children = { { name = "Text" } },
      },
    },
  } },
}

-- The vines: one look wrapped around the special, shaken off by its "Explode" clip.
for _, key in ipairs({ "CoverVineRH", "CoverVineRV", "CoverVineBB", "CoverVineLN" }) do
  templates[key] = {
    name = key,
    components = { { type = "VineCoverView" } },
    clips = { default = "Idle",
      scaleClip("Idle", 1, "Vine", keys({ 0, 1 }, { 1, 1 }), "loop"),
      { name = "Explode", length = 0.35, wrap = "once", curves = {
        { path = "Vine", property = "scale.x", keys = keys({ 0, 1 }, { 0.35, 1.5 }) },
        { path = "Vine", property = "scale.y", keys = keys({ 0, 1 }, { 0.35, 1.5 }) },
        { path = "Vine", property = "alpha", keys = keys({ 0, 1 }, { 0.35, 0 }) },
      } } },
    children = {
      { name = "Vine", sprite = { sprite = picture("CoverVine"), order = 101 } },
    },
  }
end
return templates
