-- The welcome of the first training battle: the screen dims, a guide walks in from the
-- left and speaks in a frame above it; "OK" lets the battle begin.
local kit = require("layouts.kit")
local art = require("layouts.tutorial.art")
local theme = kit.theme
local palette, font = theme.palette, theme.font

-- The guide pops up and bobs on its feet a few steps before it speaks.
local function walk()
  return { name = "walk", length = 2.1, wrap = "once", curves = {
    { property = "scale.x", keys = { { 0, 0 }, { 0.3, 1.08 }, { 0.45, 1 } } },
    { property = "scale.y", keys = { { 0, 0 }, { 0.3, 1.08 }, { 0.45, 1 }, { 0.8, 0.95 }, { 1.1, 1 }, { 1.4, 0.95 },
      { 1.7, 1 }, { 2.1, 1 } } },
  } }
end

local function guide(name, sprite)
  return {
    name = name,
    active = false,
    rect = kit.rect({ 0, 0 }, { 0, 220 }, { 450, 630 }, { 0, 0 }),
    image = { sprite = sprite, preserveAspect = true, raycast = false },
    clips = { walk() },
  }
end

return {
  name = "TutorialDialogueView",
  active = false,
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 420 },
  components = { { type = "TutorialDialogueView" } },
  children = {
    { name = "Shadow", rect = kit.rect("fill"), image = { color = "#00000000" } },
    guide("StickMan", art.stickMan),
    guide("Cowboy", art.cowboy),
    {
      name = "Frame",
      active = false,
      rect = kit.rect({ 0.5, 0 }, { 120, 900 }, { 760, 300 }, { 0.5, 0 }),
      image = { sprite = art.speech, type = "sliced", raycast = false },
      children = {
        kit.label({ name = "Text", text = "", size = font.body, color = palette.ink,
          rect = kit.rect("fill", { 0, 0 }, { -80, -60 }) }),
        { name = "Arrow", rect = kit.rect({ 0, 0 }, { 120, -30 }, { 64, 40 }),
          image = { sprite = art.speechArrow, raycast = false }, euler = { 0, 0, 180 } },
      },
    },
    kit.button({ name = "ContinueButton", active = false, text = "OK", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 120, 760 }, { 320, 120 }, { 0.5, 0 }) }),
  },
}
