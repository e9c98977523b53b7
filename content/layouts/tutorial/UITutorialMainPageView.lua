-- The training home page between the two training battles: the cups so far and a big
-- play button; its behaviour is the script's.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

return {
  name = "UITutorialMainPageView",
  active = false,
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 550 },
  image = { sprite = theme.sprites.background, raycast = true },
  components = kit.scripted("UITutorialMainPageView", "Game/Tutorial/TutorialMainPage"),
  children = {
    kit.label({ name = "Title", text = "Training", size = font.title, bold = true, color = palette.gold,
      outline = 6, outlineColor = "#5a2a00", rect = kit.rect({ 0.5, 1 }, { 0, -260 }, { 1000, 120 }, { 0.5, 1 }) }),
    kit.label({ name = "Note", text = "One more training battle, then the arena is yours!", size = font.body,
      color = palette.onColor, outline = 3, outlineColor = palette.shadow,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 320 }, { 900, 160 }) }),
    kit.counter({ name = "Cups", icon = { address = "art/home/cup.svg", size = { 128, 128 } }, value = "30",
      rect = kit.rect({ 0.5, 0.5 }, { 20, 120 }, { 300, 86 }) }),
    kit.button({ name = "TrainingPlayButton", text = "Play", color = palette.primary, size = font.title,
      rect = kit.rect({ 0.5, 0.5 }, { 0, -200 }, { 560, 180 }) }),
  },
}
