-- The loading screens shown while the battle scene gets ready: one template in
-- fourteen looks, each with its own colour wash, emblem and hint.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font = theme.palette, theme.font

-- The plain board's badge until the element's own picture arrives.
local ELEMENT = { address = "art/ui/elements/icon_501.svg", size = { 180, 180 } }

local LOOKS = {
  { "#ff9f1c", "⚔️", "Line up four for a rocket!" },
  { "#4f7cff", "💎", "Five in a row makes a rainbow gem." },
  { "#2ec27e", "🌿", "Chains score more: plan your next drop." },
  { "#ff4f6d", "🔥", "Fill your hero's energy, then unleash it." },
  { "#b15cff", "🌙", "An L or T shape makes a bomb." },
  { "#ffd23f", "🏆", "Win battles to climb the ladder." },
  { "#19c3d6", "🌊", "Perks can turn a close round." },
  { "#ff7ac8", "🦄", "Two specials side by side combine." },
  { "#8bd346", "🍀", "Every round gives both players a turn." },
  { "#ff8c42", "🦊", "Watch the clock: moves left are lost at time-up." },
  { "#5b8cff", "🛡️", "Cups lost hurt less with a protection card." },
  { "#f25f5c", "🐲", "Extra moves come from big matches." },
  { "#3fc1c9", "❄️", "A calm board is a good time for a hero." },
  { "#9d7bff", "🌟", "The next battle is loading…" },
}

return function(index)
  local look = LOOKS[index] or LOOKS[#LOOKS]
  local color, emblem, hint = look[1], look[2], look[3]
  return {
    name = "Loading_" .. index,
    rect = kit.rect("fill"),
    canvas = { sortingOrder = 600 },
    image = { sprite = theme.sprites.background, raycast = true },
    components = { { type = "UILoadingGame" } },
    children = {
      { name = "Wash", rect = kit.rect("fill"), image = { color = color .. "55", raycast = false } },
      kit.label({ name = "Emblem", text = emblem, size = 260,
        rect = kit.rect({ 0.5, 0.5 }, { 0, 380 }, { 400, 400 }) }),
      kit.label({ name = "Title", text = "Zintaro", size = font.title + 30, bold = true, color = palette.gold,
        outline = 8, outlineColor = "#5a2a00", rect = kit.rect({ 0.5, 0.5 }, { 0, 90 }, { 1000, 150 }) }),
      kit.panel({
        name = "Element",
        rect = kit.rect({ 0.5, 0.5 }, { 0, -200 }, { 860, 260 }),
        color = "#ffffffe6",
        children = {
          kit.picture({ name = "Icon", sprite = ELEMENT,
            rect = kit.rect({ 0, 0.5 }, { 40, 0 }, { 180, 180 }, { 0, 0.5 }) }),
          kit.label({ name = "Doc", text = "", size = font.small, color = palette.ink, align = "left",
            rect = kit.rect({ 0, 0.5 }, { 250, 0 }, { 570, 220 }, { 0, 0.5 }) }),
        },
      }),
      kit.label({ name = "Hint", text = hint, size = font.body, color = palette.onColor, outline = 4,
        outlineColor = palette.night, rect = kit.rect({ 0.5, 0 }, { 0, 330 }, { 960, 120 }, { 0.5, 0 }) }),
      kit.label({ name = "Loading", text = "Loading…", size = font.heading, bold = true, color = palette.onColor,
        outline = 4, outlineColor = palette.night, rect = kit.rect({ 0.5, 0 }, { 0, 200 }, { 800, 90 }, { 0.5, 0 }) }),
    },
  }
end
