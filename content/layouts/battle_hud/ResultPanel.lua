-- What the win and the lose panel share: a pop-up with the lettered headline over a
-- turning glow, the row of stars the battle earned, the two players' portraits, flags,
-- names and scores facing each other, the cups (and on a win the coins) the battle
-- moved, the doubled-cups note, the ladder-event points the battle earned (while the
-- event runs) and the button home. Each part that moves has its own clip; the panel's
-- script plays them one after another. Each panel passes its own headline, colours
-- and script; the view finds its parts by these names.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local glow = { address = "art/battle_hud/glow.svg", size = { 128, 128 }, sheet = kit.theme.sheet }
local disc = { address = "art/battle_hud/disc.svg", size = { 128, 128 }, sheet = kit.theme.sheet }

local function curve(path, property, keys) return { path = path, property = property, keys = keys } end

--- A clip that pops its node in from nothing, overshooting a little.
local function pop(name, length, from)
  length = length or 0.35
  local keys = { { 0, from or 0 }, { length * 0.7, 1.15 }, { length, 1 } }
  return { name = name or "Show", length = length,
    curves = { curve("", "scale.x", keys), curve("", "scale.y", keys) } }
end

--- A clip that swells its node once and settles, for a number that has just changed.
local function bump(length)
  local keys = { { 0, 1 }, { length / 2, 1.25 }, { length, 1 } }
  return { name = "Bump", length = length, curves = { curve("", "scale.x", keys), curve("", "scale.y", keys) } }
end

local function clips(...)
  return { default = "Idle", { name = "Idle", length = 0.01, curves = {} }, ... }
end

-- One star of the row: the empty frame, the filled star over it and its burst behind.
-- A star lands from half again its size, so that neither it nor its burst reaches the
-- line under the row.
local function star(index, x, y, size)
  local shape = theme.sprites.star
  return {
    name = "Star" .. index,
    rect = kit.rect({ 0.5, 0.5 }, { x, y }, { size, size }),
    children = {
      { name = "Fx", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { size * 1.8, size * 1.8 }),
        image = { sprite = glow, color = "#ffe066c0", raycast = false } },
      { name = "Empty", rect = kit.rect("fill"),
        image = { sprite = shape, preserveAspect = true, color = "#2b2d4a80", raycast = false } },
      { name = "Star", active = false, rect = kit.rect("fill", { 0, 0 }, { -14, -14 }),
        image = { sprite = shape, preserveAspect = true, color = palette.gold, raycast = false },
        clips = clips(pop("Show", 0.4, 1.5)) },
    },
  }
end

local function stars()
  return {
    name = "Stars",
    rect = kit.rect({ 0.5, 1 }, { 0, -215 }, { 560, 150 }, { 0.5, 1 }),
    components = kit.scripted("UIResultStarView", "Game/Battle/UI/UIResultStarView"),
    children = { star(0, -160, -18, 110), star(1, 0, 8, 140), star(2, 160, -18, 110) },
  }
end

local function player(name, x, color)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { x, -40 }, { 340, 380 }),
    children = {
      { name = "Ring", rect = kit.rect({ 0.5, 1 }, { 0, 8 }, { 186, 186 }, { 0.5, 1 }),
        image = { sprite = disc, color = color, raycast = false } },
      -- The portrait is cut round by the disc behind it, whatever its own shape.
      { name = "Frame", rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 170, 170 }, { 0.5, 1 }),
        image = { sprite = disc, color = "#ffffff", raycast = false }, mask = "stencil",
        children = {
          { name = "Avatar", rect = kit.rect("fill"),
            image = { sprite = disc, color = "#ffffff", preserveAspect = true, raycast = false } },
        } },
      kit.picture({ name = "Flag", rect = kit.rect({ 0.5, 1 }, { 70, -130 }, { 72, 48 }, { 0.5, 1 }) }),
      kit.label({ name = "Name", text = "", size = font.body, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 1 }, { 0, -190 }, { 340, 56 }, { 0.5, 1 }) }),
      kit.label({ name = "Score", text = "0", size = 84, bold = true, color = color, outline = 3,
        outlineColor = "#ffffff", rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 340, 110 }, { 0.5, 0 }) }),
    },
  }
end

-- A gain: an icon and a bold "+n" on a soft pill, which bumps when it is counted up.
local function gain(name, icon, x, color)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { x, 0 }, { 260, 96 }),
    -- The light button picture: the glass pill would tint dark under the dark figures.
    image = { sprite = theme.sprites.button, type = "sliced", color = palette.surfaceAlt, raycast = false },
    clips = clips(bump(0.25)),
    children = {
      kit.label({ name = "Icon", text = icon, size = font.heading,
        rect = kit.rect({ 0, 0.5 }, { spacing.s, 0 }, { 80, 80 }, { 0, 0.5 }) }),
      kit.label({ name = "Value", text = "0", size = font.heading, bold = true, color = color or palette.ink,
        rect = kit.rect("fill", { 40, 0 }, { -100, 0 }) }),
    },
  }
end

return function(opts)
  -- The button home pops in last, with its own clip player.
  local ok = kit.button({ name = "Ok", text = opts.button, color = opts.buttonColor,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 460, 140 }) })
  ok.clips = clips(pop("Show", 0.3))
  local earn = { gain("Cups", "🏆", opts.coins and -140 or 0, palette.ink) }
  if opts.coins then earn[2] = gain("Coins", "🪙", 140, palette.ink) end
  local popup = kit.popup({
    name = opts.name,
    title = "",
    width = 940,
    height = 1360,
    order = 1000,
    children = {
      { name = "Headline", rect = kit.rect({ 0.5, 1 }, { 0, -40 }, { 760, 170 }, { 0.5, 1 }),
        clips = clips(pop("Show", 0.45, 0.2)),
        children = {
          { name = "Picture", active = false, rect = kit.rect("fill"),
            image = { preserveAspect = true, raycast = false } },
          kit.label({ name = "Text", text = opts.title, size = font.title + 20, bold = true, color = opts.titleColor,
            outline = 6, outlineColor = palette.night }),
        } },
      stars(),
      kit.label({ name = "Subtitle", text = opts.subtitle, size = font.body, color = palette.inkSoft,
        rect = kit.rect({ 0.5, 1 }, { 0, -430 }, { 820, 60 }, { 0.5, 1 }), clips = clips(pop("Show", 0.3)) }),
      player("User", -220, "#3f8cff"),
      kit.label({ name = "Versus", text = "VS", size = font.title, bold = true, color = palette.inkSoft,
        rect = kit.rect({ 0.5, 0.5 }, { 0, 10 }, { 160, 100 }), clips = clips(pop("Show", 0.3)) }),
      player("Other", 220, "#ff4f6d"),
      { name = "Earn", rect = kit.rect({ 0.5, 0 }, { 0, 330 }, { 620, 110 }, { 0.5, 0 }),
        clips = clips(pop("Show", 0.3)), children = earn },
      { name = "OnFire", active = false, rect = kit.rect({ 0.5, 0 }, { 0, 280 }, { 620, 50 }, { 0.5, 0 }),
        clips = clips(bump(0.4)),
        children = { kit.label({ name = "Tip", text = "", size = font.small, bold = true, color = palette.danger }) } },
      {
        name = "Ladder",
        active = false,
        rect = kit.rect({ 0.5, 0 }, { 0, 200 }, { 560, 80 }, { 0.5, 0 }),
        image = { sprite = theme.sprites.button, type = "sliced", color = palette.gem, raycast = false },
        clips = clips(pop("Show", 0.3)),
        children = {
          kit.picture({ name = "Icon", sprite = theme.sprites.star, rect = kit.rect({ 0, 0.5 }, { 16, 0 }, { 56, 56 },
            { 0, 0.5 }), color = palette.gold }),
          kit.label({ name = "Points", text = "", size = font.body, bold = true, color = palette.onColor,
            outline = 2, outlineColor = "#00000060", rect = kit.rect("fill", { 30, 0 }, { -80, 0 }) }),
        },
      },
      { name = "Buttons", rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 860, 140 }, { 0.5, 0 }),
        children = { ok } },
    },
  })
  -- The headline's glow turns slowly behind the window's top.
  local window = popup.children[1]
  local spin = { { 0, 0 }, { 12, -360 } }
  table.insert(window.children, 1, { name = "Shine", rect = kit.rect({ 0.5, 1 }, { 0, 120 }, { 1100, 1100 }),
    image = { sprite = glow, color = opts.glow, raycast = false },
    clips = { default = "Turn",
      { name = "Turn", length = 12, wrap = "loop", curves = { curve("", "rotation.z", spin) } } } })
  popup.components = { { type = opts.type }, { type = "LuaObjectBehaviour", LuaScriptPath = opts.script } }
  popup.clips = { default = "Open", {
    name = "Open", length = 0.35,
    curves = {
      curve("Window", "scale.x", { { 0, 0.3 }, { 0.25, 1.08 }, { 0.35, 1 } }),
      curve("Window", "scale.y", { { 0, 0.3 }, { 0.25, 1.08 }, { 0.35, 1 } }),
    },
  } }
  return popup
end
