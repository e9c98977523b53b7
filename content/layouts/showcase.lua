-- The interface showcase: every building block of the kit on one screen, shown
-- until the game's first scene takes over.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

local heroes = {
  { "Aria the Swift", "⚡ 1200" }, { "Brom Stonefist", "🛡️ 980" }, { "Cyra of the Reeds", "🌿 870" },
  { "Dax Emberheart", "🔥 1430" }, { "Elowen Frost", "❄️ 760" }, { "Fenn the Tinker", "⚙️ 690" },
  { "Gala Starseer", "🌟 1110" }, { "Hugo Tidecaller", "🌊 930" }, { "Iri Moonblade", "🌙 1020" },
  { "Jory Quickfoot", "💨 640" }, { "Kaya Sunspear", "☀️ 1260" }, { "Lio the Bold", "🦁 1180" },
}

local rows = {}
for i, hero in ipairs(heroes) do
  rows[i] = kit.row({ name = "Hero" .. i, text = hero[1], note = hero[2] })
end

return {
  name = "Showcase",
  rect = kit.rect("fill"),
  children = {
    { name = "Background", rect = kit.rect("fill"), image = { sprite = theme.sprites.background, raycast = false } },

    kit.picture({ name = "Star", sprite = theme.sprites.star,
      rect = kit.rect({ 0.5, 1 }, { 0, -70 }, { 220, 220 }, { 0.5, 1 }) }),
    kit.label({ name = "Title", text = "Zintaro", size = font.title + 24, bold = true, color = palette.gold,
      outline = 6, outlineColor = "#5a2a00", rect = kit.rect({ 0.5, 1 }, { 0, -300 }, { 900, 120 }, { 0.5, 1 }) }),

    kit.panel({
      name = "Greeting",
      rect = kit.rect({ 0.5, 1 }, { 0, -450 }, { 960, 300 }, { 0.5, 1 }),
      layout = { kind = "vertical", padding = { spacing.l, spacing.l, spacing.m, spacing.m }, spacing = spacing.s,
        align = "center" },
      children = {
        kit.label({ name = "Latin", text = "Welcome, hero! Ready for battle?", size = font.heading, bold = true }),
        kit.label({ name = "Chinese", text = "欢迎来到三消对战！", size = font.heading, color = palette.secondary }),
        kit.label({ name = "Emoji", text = "⚔️ 🛡️ 💎 🔥 🏆", size = font.heading + 8 }),
      },
    }),

    kit.list({ name = "Heroes", rect = kit.rect({ 0.5, 1 }, { 0, -830 }, { 960, 720 }, { 0.5, 1 }), items = rows }),

    kit.label({ name = "Taps", text = "Tap Play to begin", size = font.body, color = palette.onColor,
      rect = kit.rect({ 0.5, 0 }, { 0, 250 }, { 900, 60 }, { 0.5, 0 }) }),
    kit.button({ name = "Play", text = "Play", rect = kit.rect({ 0.5, 0 }, { 0, 160 }, { 520, 140 }, { 0.5, 0.5 }) }),
  },
}
