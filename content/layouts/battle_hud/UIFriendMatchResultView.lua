-- The result panel of a friend battle: the outcome over both players' pictures, names
-- and scores, each side's rematch answer, and the rematch and no-thanks buttons with the
-- countdown ring round the rematch button. Each part pops in with its "Show" clip, one
-- after another, once the chat link is up; the panel's compiled view finds its parts
-- by these names.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local disc = { address = "art/battle_hud/disc.svg", size = { 128, 128 }, sheet = kit.theme.sheet }
local glow = { address = "art/battle_hud/glow.svg", size = { 128, 128 }, sheet = kit.theme.sheet }

local WIDTH, HEIGHT = 960, 1320

local function scaled(rect, scale)
  rect.scale = scale
  return rect
end

local function curve(property, keys) return { path = "", property = property, keys = keys } end
local function pops()
  local keys = { { 0, 0 }, { 0.25, 1.12 }, { 0.35, 1 } }
  local show = { name = "Show", length = 0.35, curves = { curve("scale.x", keys), curve("scale.y", keys) } }
  return { default = "Show", show }
end

local function side(name, x, color)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { x, 0 }, { 380, 460 }),
    children = {
      { name = "Ring", rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 240, 240 }, { 0.5, 1 }),
        image = { sprite = disc, color = color, raycast = false } },
      -- A square picture inside the ring, its corners on the ring's inner edge.
      kit.picture({ name = "Icon", rect = kit.rect({ 0.5, 1 }, { 0, -36 }, { 168, 168 }, { 0.5, 1 }) }),
      kit.picture({ name = "Flag", active = false, rect = kit.rect({ 0.5, 1 }, { 86, -190 }, { 72, 48 }, { 0.5, 1 }) }),
      kit.label({ name = "Name", text = "", size = font.body, bold = true, rich = false,
        rect = kit.rect({ 0.5, 1 }, { 0, -256 }, { 380, 60 }, { 0.5, 1 }) }),
      kit.label({ name = "Score", text = "0", size = font.title, bold = true, color = palette.primary,
        outline = 4, outlineColor = palette.night,
        rect = kit.rect({ 0.5, 1 }, { 0, -330 }, { 380, 100 }, { 0.5, 1 }) }),
    },
  }
end

-- One side's answer: a question mark until it comes, then a green tick for yes or a red
-- cross for no.
local function answer(name, x)
  local function mark(markName, color, icon)
    return { name = markName, active = false, rect = kit.rect("fill"),
      image = { sprite = disc, color = color, raycast = false },
      children = { kit.icon({ name = "Icon", sprite = theme.homeArt(icon, 96), color = palette.onColor,
        rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 64, 64 }) }) } }
  end
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { x, -175 }, { 110, 110 }),
    clips = pops(),
    children = {
      { name = "Waiting", rect = kit.rect("fill"), image = { sprite = disc, color = "#d8dcf0", raycast = false },
        children = { kit.label({ name = "Glyph", text = "?", size = font.heading, bold = true,
          color = palette.inkSoft, rect = kit.rect("fill") }) } },
      mark("Yes", palette.success, "check"),
      mark("No", palette.danger, "close"),
    },
  }
end

local rematch = kit.button({ name = "RematchButton", text = "Rematch", color = palette.success,
  rect = kit.rect({ 0.5, 0 }, { 0, 280 }, { 520, 140 }, { 0.5, 0 }) })
rematch.clips = pops()
-- The countdown ring sweeps round the button's left end.
table.insert(rematch.children, { name = "Ring", active = false,
  rect = kit.rect({ 0, 0.5 }, { -40, 0 }, { 120, 120 }, { 0, 0.5 }),
  image = { sprite = disc, type = "filled", fillMethod = "radial", fillAmount = 1, color = palette.gold,
    raycast = false } })

local noThanks = kit.button({ name = "NoThanksButton", text = "No thanks", color = palette.secondary,
  size = font.body, rect = kit.rect({ 0.5, 0 }, { 0, 120 }, { 420, 110 }, { 0.5, 0 }) })
noThanks.clips = pops()

return {
  name = "UIFriendMatchResultView",
  rect = kit.rect("fill"),
  image = { color = palette.dim, raycast = true },
  components = { { type = "UIFriendMatchResultView" } },
  children = {
    {
      name = "Window",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { WIDTH, HEIGHT }),
      children = {
        kit.panel({ name = "Background", rect = kit.rect("fill") }),
        {
          name = "Top",
          rect = kit.rect({ 0.5, 1 }, { 0, -spacing.l }, { WIDTH - 80, 240 }, { 0.5, 1 }),
          clips = pops(),
          children = {
            { name = "Glow", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 520, 320 }),
              image = { sprite = glow, color = "#ffd23f90", raycast = false } },
            -- Takes its picture's own size, drawn smaller to fit the window.
            { name = "Result", rect = scaled(kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 700, 200 }), 0.8),
              image = { preserveAspect = true, raycast = false } },
          },
        },
        {
          name = "Versus",
          rect = kit.rect({ 0.5, 1 }, { 0, -300 }, { WIDTH - 80, 520 }, { 0.5, 1 }),
          clips = pops(),
          children = {
            side("Self", -230, palette.secondary),
            kit.label({ name = "VS", text = "VS", size = font.title, bold = true, color = palette.primary,
              outline = 6, outlineColor = palette.night, rect = kit.rect({ 0.5, 0.5 }, { 0, 60 }, { 160, 100 }) }),
            side("Other", 230, palette.danger),
          },
        },
        answer("SelfState", -230),
        answer("OtherState", 230),
        rematch,
        noThanks,
      },
    },
  },
}
