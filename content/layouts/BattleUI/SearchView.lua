-- The versus card shown when the search has found the opponent: the opponent's card at
-- the top and the player's at the bottom (portrait, flag, name, stage and cups), a
-- burst of light and "VS" between them. The cards swoop in from the sides ("Fly"), and
-- the opponent's portrait rolls through the portrait atlas before it settles.
-- Its view finds the parts by these names; its script fills them.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

local glow = { address = "art/battle_hud/glow.svg", size = { 128, 128 }, sheet = kit.theme.sheet }
local disc = { address = "art/battle_hud/disc.svg", size = { 128, 128 }, sheet = kit.theme.sheet }
local CARD = { 940, 420 }

local function curve(path, property, keys) return { path = path, property = property, keys = keys } end

-- The opponent's portrait slot rolls through the portrait atlas before it settles: three
-- strips of ten portraits (a 2500-unit period) and the five-portrait column that drops
-- in last, its top portrait the opponent's. Their pictures come from the atlas.
local PITCH = 250
local function rollImage(name, pos, size)
  return { name = name, rect = kit.rect({ 0.5, 0 }, pos, size, { 0.5, 0 }),
    image = { color = "#ffffff", preserveAspect = true, raycast = false } }
end
local function roll(pos)
  local icons = {}
  for i = 1, 5 do
    icons[i] = rollImage("Icon" .. i, { 0, (i - 1) * PITCH + 10 }, { PITCH - 20, PITCH - 20 })
  end
  return {
    name = "Roll",
    rect = kit.rect({ 0.5, 0.5 }, pos, { PITCH, PITCH }),
    image = { sprite = disc, color = palette.night, raycast = false },
    mask = "rect",
    components = { { type = "UIRollPollingPlayerView2" } },
    children = {
      rollImage("Strip0", { 0, 500 }, { PITCH, 10 * PITCH }),
      rollImage("Strip1", { 0, 500 }, { PITCH, 10 * PITCH }),
      rollImage("Strip2", { 0, 500 }, { PITCH, 10 * PITCH }),
      { name = "Column", rect = kit.rect({ 0.5, 0 }, { 0, 500 }, { PITCH, 5 * PITCH }, { 0.5, 0 }), children = icons },
    },
  }
end

-- One player's card. `top` is true for the opponent's (portrait on the right).
local function card(name, y, colour, top)
  local side = top and 1 or -1
  local text = top and -130 or 130 -- the texts' centre, away from the portrait
  local children = {
    { name = "Ring", rect = kit.rect({ 0.5, 0.5 }, { side * 290, 0 }, { 300, 300 }),
      image = { sprite = disc, color = palette.gold, raycast = false } },
    kit.icon({ name = "Icon", sprite = disc, rect = kit.rect({ 0.5, 0.5 }, { side * 290, 0 }, { 268, 268 }) }),
    kit.picture({ name = "Flag", rect = kit.rect({ 0.5, 0.5 }, { text - 150, 120 }, { 96, 64 }) }),
    kit.label({ name = "Name", text = "", size = font.heading, bold = true, color = palette.onColor, align = "left",
      -- Just right of the flag (which ends at text - 102), up to where the portrait's ring begins.
      outline = 4, outlineColor = "#00000060", rect = kit.rect({ 0.5, 0.5 }, { text + 86, 120 }, { 348, 70 }) }),
    { name = "Stage", rect = kit.rect({ 0.5, 0.5 }, { text, 10 }, { 520, 80 }),
      image = { sprite = theme.sprites.pill, type = "sliced", raycast = false },
      children = {
        kit.label({ name = "Index", text = "", size = font.body, bold = true, color = palette.gold,
          rect = kit.rect({ 0, 0.5 }, { 20, 0 }, { 90, 70 }, { 0, 0.5 }) }),
        kit.label({ name = "Text", text = "", size = font.small, bold = true, color = palette.onColor,
          rect = kit.rect("fill", { 50, 0 }, { -120, 0 }) }),
      } },
    { name = "Cups", rect = kit.rect({ 0.5, 0.5 }, { text, -100 }, { 300, 80 }),
      children = {
        kit.label({ name = "Cup", text = "🏆", size = font.body,
          rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 70, 70 }, { 0, 0.5 }) }),
        kit.label({ name = "Value", text = "0", size = font.heading, bold = true, color = palette.gold,
          align = "left", outline = 4, outlineColor = palette.night,
          rect = kit.rect({ 0, 0.5 }, { 84, 0 }, { 220, 70 }, { 0, 0.5 }) }),
      } },
  }
  if top then children[#children + 1] = roll({ side * 290, 0 }) end
  return kit.panel({ name = name, rect = kit.rect({ 0.5, 0.5 }, { 0, y }, CARD), color = colour, children = children })
end

return {
  name = "SearchView",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 400 },
  image = { sprite = theme.sprites.background, raycast = true },
  components = kit.scripted("UISearchView", "Game/Search/UISearchView"),
  clips = { { name = "Fly", length = 0.6, curves = {
    curve("Other", "position.x", { { 0, 1200 }, { 0.4, -40 }, { 0.6, 0 } }),
    curve("User", "position.x", { { 0, -1200 }, { 0.4, 40 }, { 0.6, 0 } }),
    curve("Versus", "scale.x", { { 0, 0 }, { 0.4, 0 }, { 0.5, 1.3 }, { 0.6, 1 } }),
    curve("Versus", "scale.y", { { 0, 0 }, { 0.4, 0 }, { 0.5, 1.3 }, { 0.6, 1 } }),
  } } },
  children = {
    { name = "Burst", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 1200, 1200 }),
      image = { sprite = glow, color = "#ffd23f90", raycast = false } },
    card("Other", 420, palette.danger, true),
    card("User", -420, palette.secondary, false),
    kit.label({ name = "Versus", text = "VS", size = font.title + 80, bold = true, color = palette.gold,
      outline = 10, outlineColor = palette.night, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 400, 220 }) }),
  },
}
