-- The match-over banner in front of the HUD: the picture of a victory or a defeat with
-- its headline, and the two heroes' cards facing each other. Each card shows its grade
-- background, the hero, its star row and, behind it, one glow per grade; it idles,
-- cheers ("Win") or falls ("Death"). The cards fly in ("Default" of "Cards"), and a tap
-- anywhere continues. The banner's view finds its parts by these names.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

local glow = { address = "art/battle_hud/glow.svg", size = { 128, 128 }, sheet = kit.theme.sheet }
local disc = { address = "art/battle_hud/disc.svg", size = { 128, 128 }, sheet = kit.theme.sheet }

-- The glow of each card grade, by grade value: copper, silver, gold, diamond, legend.
local GRADE_GLOWS = { "#ff9a4a", "#dfe8ff", "#ffd23f", "#6fe0ff", "#ff6bf0" }
local CARD = { 380, 500 }

local function curve(path, property, keys) return { path = path, property = property, keys = keys } end
local function both(path, keys) return curve(path, "scale.x", keys), curve(path, "scale.y", keys) end

local function glows()
  local children = {}
  for grade, colour in ipairs(GRADE_GLOWS) do
    children[grade] = { name = "Glow" .. (grade - 1), active = false,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 720, 720 }),
      image = { sprite = glow, color = colour, raycast = false } }
  end
  return { name = "Glows", rect = kit.rect("fill"), children = children }
end

local function stars()
  local children = {}
  for i = 1, 3 do
    children[i] = kit.icon({ name = "Star" .. i, sprite = theme.sprites.star,
      rect = kit.rect({ 0.5, 0.5 }, { (i - 2) * 70, i == 2 and 12 or 0 }, { 72, 72 }) })
  end
  return { name = "Stars", rect = kit.rect({ 0.5, 0 }, { 0, 20 }, { 240, 80 }, { 0.5, 0 }),
    components = { { type = "UICardStarView" } }, children = children }
end

local function card(name, x, tag, colour)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { x, -80 }, CARD),
    clips = {
      default = "Idle",
      { name = "Idle", length = 1.6, wrap = "loop",
        curves = { curve("Face", "position.y", { { 0, 0 }, { 0.8, 12 }, { 1.6, 0 } }) } },
      { name = "Win", length = 0.6, curves = { both("Face", { { 0, 1 }, { 0.25, 1.2 }, { 0.6, 1.1 } }),
        curve("Face", "position.y", { { 0, 0 }, { 0.25, 60 }, { 0.6, 40 } }) } },
      { name = "Death", length = 0.7, curves = { curve("Face", "rotation.z", { { 0, 0 }, { 0.7, -14 } }),
        both("Face", { { 0, 1 }, { 0.7, 0.86 } }), curve("Face", "alpha", { { 0, 1 }, { 0.7, 0.45 } }),
        curve("Face", "position.y", { { 0, 0 }, { 0.7, -40 } }) } },
    },
    children = {
      glows(),
      {
        name = "Face",
        rect = kit.rect("fill"),
        children = {
          { name = "Bg_1", rect = kit.rect("fill"),
            image = { sprite = theme.sprites.panel, type = "sliced", color = colour, raycast = false } },
          kit.icon({ name = "Icon_1", sprite = disc, color = "#ffffffa0",
            rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, { 300, 300 }) }),
          { name = "Bg_2", rect = kit.rect({ 0, 1 }, { -30, 30 }, { 130, 160 }, { 0, 1 }),
            image = { sprite = theme.sprites.panel, type = "sliced", color = palette.night, raycast = false },
            children = {
              kit.icon({ name = "Icon_2", sprite = disc, rect = kit.rect("fill", { 0, 0 }, { -24, -24 }) }),
            } },
          stars(),
          { name = "Tag", rect = kit.rect({ 0.5, 1 }, { 0, 34 }, { 200, 64 }),
            image = { sprite = theme.sprites.button, type = "sliced", color = colour, raycast = false },
            children = { kit.label({ name = "Text", text = tag, size = font.small, bold = true, color = palette.onColor,
              outline = 2, outlineColor = "#00000070" }) } },
        },
      },
    },
  }
end

return function()
  return {
    name = "MatchOver",
    rect = kit.rect("fill"),
    active = false,
    components = { { type = "UIMatchOverTip" } },
    children = {
      { name = "Dim", rect = kit.rect("fill"), image = { color = palette.dim } },
      { name = "Banner", rect = kit.rect({ 0.5, 0.5 }, { 0, 520 }, { 1000, 500 }),
        image = { sprite = { address = "ConfigImages/matchover.png", size = { 1000, 500 } }, preserveAspect = true,
          raycast = false },
        children = { kit.label({ name = "Headline", text = "", size = 104, bold = true, color = palette.onColor,
          outline = 7, outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0.5 }, { 0, -20 }, { 760, 150 }) }) } },
      {
        name = "Cards",
        rect = kit.rect("fill"),
        clips = { { name = "Default", length = 0.45, curves = {
          curve("Self", "position.x", { { 0, -1100 }, { 0.35, -200 }, { 0.45, -230 } }),
          curve("Opt", "position.x", { { 0, 1100 }, { 0.35, 200 }, { 0.45, 230 } }),
        } } },
        children = {
          card("Self", -230, "You", "#3f8cff"),
          card("Opt", 230, "Rival", "#ff4f6d"),
          kit.label({ name = "Versus", text = "VS", size = font.title + 20, bold = true, color = palette.gold,
            outline = 6, outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0.5 }, { 0, -80 }, { 200, 120 }) }),
        },
      },
      { name = "Continue", rect = kit.rect("fill"), image = { color = "#00000000" }, button = {},
        children = { kit.label({ name = "Text", text = "Tap to continue", size = font.body, bold = true,
          color = palette.onColor, outline = 3, outlineColor = palette.shadow,
          rect = kit.rect({ 0.5, 0 }, { 0, 220 }, { 800, 80 }, { 0.5, 0 }) }) } },
    },
  }
end
