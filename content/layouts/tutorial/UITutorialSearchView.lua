-- The staged search before a training battle: the player against the trainer, each with
-- their cups, and a short wait before the battle.
local kit = require("layouts.kit")
local art = require("layouts.tutorial.art")
local theme = kit.theme
local palette, font = theme.palette, theme.font

local function side(name, x, color, avatar, who)
  return kit.panel({
    name = name,
    rect = kit.rect({ 0.5, 0.5 }, { x, 0 }, { 440, 620 }),
    color = color,
    children = {
      {
        name = "Avatar",
        rect = kit.rect({ 0.5, 1 }, { 0, -50 }, { 280, 280 }, { 0.5, 1 }),
        children = { kit.picture({ name = "Icon", sprite = avatar, rect = kit.rect("fill") }) },
      },
      kit.label({ name = "Name", text = who, size = font.heading, bold = true, color = palette.onColor, outline = 4,
        outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, 190 }, { 400, 80 }, { 0.5, 0 }) }),
      kit.counter({ name = "Cups", icon = { address = "art/home/cup.svg", size = { 128, 128 } }, value = "0",
        rect = kit.rect({ 0.5, 0 }, { 20, 70 }, { 260, 76 }, { 0.5, 0 }) }),
    },
  })
end

return {
  name = "UITutorialSearchView",
  active = false,
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 560 },
  image = { sprite = theme.sprites.background, raycast = true },
  components = { { type = "UITutorialSearchView" } },
  children = {
    kit.label({ name = "Title", text = "Opponent found!", size = font.title, bold = true, color = palette.gold,
      outline = 6, outlineColor = "#5a2a00", rect = kit.rect({ 0.5, 1 }, { 0, -300 }, { 1000, 120 }, { 0.5, 1 }) }),
    side("Self", -250, palette.secondary, { address = "art/home/avatar.svg", size = { 256, 256 } }, "You"),
    side("Opponent", 250, palette.danger, art.trainer131, "Trainer"),
    kit.label({ name = "Versus", text = "VS", size = 120, bold = true, color = palette.gold, outline = 8,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 220, 160 }) }),
  },
}
