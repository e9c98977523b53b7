-- The tips after the player's first matches in the training battles: the battle dims,
-- and a panel beside the matched cells explains what the match did.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

-- The text fills the panel, less its margins; beside a picture it keeps to the room
-- right of it, so that neither covers the other.
local MARGIN, PICTURE, GAP = 24, 140, 16
local function textRect(picture)
  if not picture then return kit.rect("fill", { 0, 0 }, { -2 * MARGIN, -32 }) end
  local left = MARGIN + PICTURE + GAP
  return kit.rect("fill", { (left - MARGIN) / 2, 0 }, { -(left + MARGIN), -32 })
end

local function tip(name, text, picture)
  local children = {
    kit.label({ name = "Text", text = text, size = font.body, bold = true, color = palette.ink,
      rect = textRect(picture) }),
  }
  children[#children + 1] = picture
  return kit.panel({ name = name, active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 620, 220 }),
    color = "#fff7e0", children = children })
end

-- The rocket the match made, at the panel's left; the view sets it to the match's colour.
local function rocket(file)
  return kit.picture({ name = "Rocket", sprite = { address = "art/board/" .. file .. ".svg", size = { 136, 136 } },
    rect = kit.rect({ 0, 0.5 }, { MARGIN, 0 }, { PICTURE, PICTURE }, { 0, 0.5 }) })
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
    -- A run of four makes the rocket that flies across it: a column's clears a row.
    tip("MatchHRocketTip", "Four in a column make a rocket that clears a whole row!", rocket("HRocket_Color1")),
    tip("MatchVRocketTip", "Four in a row make a rocket that clears a whole column!", rocket("VRocket_Color1")),
  },
}
