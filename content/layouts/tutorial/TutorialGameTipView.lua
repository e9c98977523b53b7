-- The tips after the player's first matches in the training battles: the battle dims,
-- and a panel beside the matched cells explains what the match did.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

local function tip(name, text, extra)
  local children = {
    kit.label({ name = "Text", text = text, size = font.body, bold = true, color = palette.ink,
      rect = kit.rect("fill", { 0, 0 }, { -48, -32 }) }),
  }
  for _, child in ipairs(extra or {}) do children[#children + 1] = child end
  return kit.panel({ name = name, active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 620, 220 }),
    color = "#fff7e0", children = children })
end

local function rocket(file)
  return kit.picture({ name = "Rocket", sprite = { address = "art/board/" .. file .. ".svg", size = { 136, 136 } },
    rect = kit.rect({ 0.5, 1 }, { 0, 80 }, { 140, 140 }, { 0.5, 0.5 }) })
end

return {
  name = "TutorialGameTipView",
  active = false,
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 410 },
  components = { { type = "TutorialGameTipView" } },
  children = {
    { name = "Back", rect = kit.rect("fill"), image = { color = "#00000000", raycast = true } },
    tip("Match3Tip", "Three in a row! Matches score points."),
    tip("MatchColor1Tip", "Match your colour to score more!"),
    tip("MatchHRocketTip", "Four in a row makes a rocket: it clears a whole row!", { rocket("HRocket_Color1") }),
    tip("MatchVRocketTip", "Four in a column makes a rocket: it clears a whole column!",
      { rocket("VRocket_Color1") }),
  },
}
