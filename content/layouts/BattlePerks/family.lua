-- The perk buttons: one template for every row of the perk table. A button is the
-- animator root (its transform is moved between the slot and the front layer), the
-- button with its back art, the icon and the grey cover, the two side icons the view
-- picks from, and the board hint, which the view moves in front of the board.
local kit = require("layouts.kit")
local theme = kit.theme
local perks = require("layouts.BattlePerks.table")

local SIZE = 96

-- On the interface's sheet, beside the panel the button sits on: one draw call for both.
local function icon(file)
  return { address = "art/perks/" .. file, size = { 128, 128 }, sheet = theme.sheet }
end

-- The button swells or settles; `gray` also fades the grey cover in or out.
local function scale(from, to, length, gray)
  local curves = kit.scaleCurves("Button", { { 0, from }, { length, to } })
  if gray then
    curves[3] = { path = "Button/Gray", property = "alpha", keys = { { 0, gray[1] }, { length, gray[2] } } }
  end
  return curves
end

-- The button's states: ready, pressed and waiting, used, given back.
local animator = {
  default = "Normal",
  triggers = { "Prepare", "Confirm", "Unclickable", "Cancel", "Normal" },
  clips = {
    { name = "Normal", length = 0.2, curves = scale(1.15, 1, 0.2, { 0, 0 }) },
    { name = "Prepare", length = 0.25, curves = scale(1, 1.2, 0.25) },
    { name = "Confirm", length = 0.2, curves = scale(1.2, 1.05, 0.2) },
    { name = "Unclickable", length = 0.3,
      curves = { { path = "Button/Gray", property = "alpha", keys = { { 0, 0 }, { 0.3, 1 } } } } },
    { name = "Cancel", length = 0.2, curves = scale(1.2, 1, 0.2, { 0, 0 }) },
  },
  transitions = {
    { from = "*", to = "Prepare", trigger = "Prepare" },
    { from = "*", to = "Confirm", trigger = "Confirm" },
    { from = "*", to = "Unclickable", trigger = "Unclickable" },
    { from = "*", to = "Cancel", trigger = "Cancel" },
    { from = "*", to = "Normal", trigger = "Normal" },
  },
}

-- A picture over the board: pops in when shown, fades on "Hide".
local function symbol(name, file, size)
  return {
    name = name, active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { size, size }),
    image = { sprite = icon(file), raycast = false },
    clips = { default = "Default", play = true,
      kit.scaleClip("Default", 0.3, nil, { { 0, 0.4 }, { 0.2, 1.15 }, { 0.3, 1 } }),
      { name = "Hide", length = 0.3, curves = { { property = "alpha", keys = { { 0, 1 }, { 0.3, 0 } } } } } },
  }
end

-- A mark that flies from the button to a cell, and the burst where it lands.
local function marks(glow)
  local mark = symbol("Mark", "icon_" .. glow .. ".svg", 90)
  local burst = symbol("Burst", "icon_" .. glow .. ".svg", 150)
  local grow = kit.scaleCurves(nil, { { 0, 0.3 }, { 0.5, 1.6 } })
  grow[3] = { property = "alpha", keys = { { 0, 1 }, { 0.5, 0 } } }
  burst.clips[1] = { name = "Default", length = 0.5, curves = grow }
  return { mark, burst }
end

-- Marks and a glow that stays behind the new item.
local function marksAndGlow(glow)
  local list = marks(glow)
  list[3] = symbol("Glow", "icon_" .. glow .. ".svg", 130)
  return list
end

-- What a perk shows besides its button, by view class.
local extras = {
  MiniWandView = function() return marks("wand") end,
  DetonatorView = function() return marks("detonator") end,
  BombDeliveryView = function() return marksAndGlow("bomb") end,
  CreateLightningsView = function() return marksAndGlow("lightning") end,
  StarMakerView = function() return marks("gem") end,
  ExplodeColumnView = function() return marks("lightning") end,
  HammerView = function(row) return { symbol("Hammer", "icon_" .. row.icon .. ".svg", 220) } end,
  ShuffleView = function(row) return { symbol("Symbol", "icon_" .. row.icon .. ".svg", 360) } end,
  MiniMastermindView = function()
    -- The finger that shows each swap: it fades in on the moving item and out after the move.
    local finger = symbol("Finger", "icon_finger.svg", 110)
    finger.components = { { type = "FingerView" } }
    finger.clips = { default = "Fadein",
      { name = "Fadein", length = 0.2, curves = { { property = "alpha", keys = { { 0, 0 }, { 0.2, 1 } } } } },
      { name = "Fadeout", length = 0.2, curves = { { property = "alpha", keys = { { 0, 1 }, { 0.2, 0 } } } } } }
    return { finger }
  end,
}

local function button(row)
  local tip = kit.label({ name = "Tip", text = row.hint, size = theme.font.heading, bold = true,
    color = theme.palette.onColor, outline = 4, outlineColor = "#2a1f5c",
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 900, 120 }) })
  tip.active = false
  local children = {
    { name = "Button", rect = kit.rect("fill"),
      image = { sprite = icon("PerksBackBlueGold.svg") }, button = {},
      children = {
        { name = "Icon", rect = kit.inset(14),
          image = { sprite = icon("icon_" .. row.icon .. ".svg"), raycast = false } },
        { name = "Gray", rect = kit.rect("fill"), image = { sprite = icon("PerksGrayBlueGold.svg"), raycast = false,
          color = "#ffffff00" } },
      } },
    { name = "BlueIcon", active = false, rect = kit.rect(), image = { sprite = icon("icon_" .. row.icon .. ".svg") } },
    { name = "RedIcon", active = false, rect = kit.rect(), image = { sprite = icon("icon_" .. row.icon .. ".svg") } },
    tip,
  }
  for _, extra in ipairs(extras[row.class] and extras[row.class](row) or {}) do children[#children + 1] = extra end
  return {
    name = "Perks_" .. row.id,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { SIZE, SIZE }),
    animator = animator,
    components = { { type = row.class, _perksId = row.id, _isFree = row.free } },
    children = children,
  }
end

local family = {}
for _, row in ipairs(perks) do
  if row.built then family[row.id] = button(row) end
end
return family
