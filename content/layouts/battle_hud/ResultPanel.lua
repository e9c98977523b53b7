-- What the win and the lose panel share: a pop-up with a headline over a glow, the
-- two players' names and scores facing each other, the cups won or lost, the
-- ladder-event points the battle earned (while the event runs) and the button
-- home. Each panel passes its own headline, colours and script.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local glow = { address = "art/battle_hud/glow.svg", size = { 128, 128 } }
local disc = { address = "art/battle_hud/disc.svg", size = { 128, 128 } }

local function player(name, x, color)
  return {
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { x, 10 }, { 340, 380 }),
    children = {
      { name = "Avatar", rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 170, 170 }, { 0.5, 1 }),
        image = { sprite = disc, color = color, raycast = false },
        children = { kit.label({ name = "Initial", text = "?", size = 96, bold = true, color = palette.onColor }) } },
      kit.label({ name = "Name", text = "", size = font.body, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 1 }, { 0, -190 }, { 340, 56 }, { 0.5, 1 }) }),
      kit.label({ name = "Score", text = "0", size = 84, bold = true, color = color, outline = 3,
        outlineColor = "#ffffff", rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 340, 110 }, { 0.5, 0 }) }),
    },
  }
end

return function(opts)
  local popup = kit.popup({
    name = opts.name,
    title = opts.title,
    width = 940,
    height = 1180,
    order = 1000,
    children = {
      kit.label({ name = "Subtitle", text = opts.subtitle, size = font.body, color = palette.inkSoft,
        rect = kit.rect({ 0.5, 1 }, { 0, -130 }, { 820, 60 }, { 0.5, 1 }) }),
      player("User", -220, "#3f8cff"),
      kit.label({ name = "Versus", text = "VS", size = font.title, bold = true, color = palette.inkSoft,
        rect = kit.rect({ 0.5, 0.5 }, { 0, 60 }, { 160, 100 }) }),
      player("Other", 220, "#ff4f6d"),
      {
        name = "Reward",
        rect = kit.rect({ 0.5, 0 }, { 0, 230 }, { 560, 110 }, { 0.5, 0 }),
        image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
        children = {
          { name = "Cup", rect = kit.rect({ 0, 0.5 }, { spacing.l, 0 }, { 80, 80 }, { 0, 0.5 }),
            image = { sprite = theme.sprites.star, preserveAspect = true, color = palette.gold, raycast = false } },
          kit.label({ name = "Cups", text = opts.cups, size = font.heading, bold = true, color = palette.ink,
            rect = kit.rect("fill", { 50, 0 }, { -100, 0 }) }),
        },
      },
      {
        name = "Ladder",
        active = false,
        rect = kit.rect({ 0.5, 0 }, { 0, 350 }, { 560, 80 }, { 0.5, 0 }),
        image = { sprite = theme.sprites.button, type = "sliced", color = palette.gem, raycast = false },
        children = {
          kit.label({ name = "Points", text = "", size = font.body, bold = true, color = palette.onColor,
            outline = 2, outlineColor = "#00000060" }),
        },
      },
      kit.button({ name = "Ok", text = opts.button, color = opts.buttonColor,
        rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 460, 140 }, { 0.5, 0 }) }),
    },
  })
  -- The headline's glow sits behind the window's title.
  local window = popup.children[1]
  table.insert(window.children, 1, { name = "Shine", rect = kit.rect({ 0.5, 1 }, { 0, 120 }, { 1100, 700 }),
    image = { sprite = glow, color = opts.glow, raycast = false } })
  popup.components = { { type = opts.type }, { type = "LuaObjectBehaviour", LuaScriptPath = opts.script } }
  popup.clips = { default = "Open", {
    name = "Open", length = 0.35,
    curves = {
      { path = "Window", property = "scale.x", keys = { { 0, 0.3 }, { 0.25, 1.08 }, { 0.35, 1 } } },
      { path = "Window", property = "scale.y", keys = { { 0, 0.3 }, { 0.25, 1.08 }, { 0.35, 1 } } },
    },
  } }
  return popup
end
