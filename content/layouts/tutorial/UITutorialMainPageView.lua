-- The training home page between the two training battles: the cups so far on the home
-- page's cup bar, towards the ladder's first reward, and a big play button; its
-- behaviour is the script's.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

--- A copy of `node` and everything under it.
local function copy(node)
  if type(node) ~= "table" then return node end
  local out = {}
  for k, v in pairs(node) do out[k] = copy(v) end
  return out
end

-- The home page's cup bar, drawn by the training page's script: its prize strip stays
-- hidden, and nothing of it opens the cup road.
local cupProgress = copy(require("layouts.home.cup_progress"))
cupProgress.rect = kit.rect({ 0.5, 0.5 }, { 0, 120 }, { 420, 110 })
cupProgress.button = nil
cupProgress.components = { { type = "UICupProgressView" } }
for _, child in ipairs(cupProgress.children) do
  if child.name == "Strip" then
    child.active = false
    child.components = { { type = "UIHomePrizeProgressLadderInfo" } }
  end
end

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
    cupProgress,
    kit.button({ name = "TrainingPlayButton", text = "Play", color = palette.primary, size = font.title,
      rect = kit.rect({ 0.5, 0.5 }, { 0, -200 }, { 560, 180 }) }),
  },
}
