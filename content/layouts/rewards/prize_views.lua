-- The small views every reward list and flight is built from: a perk's prize icon
-- (the picture comes from the id table when the view is filled, the tooltip button
-- sits over it). The compiled views find their parts by the names here.
local kit = require("layouts.kit")

local views = {}

--- A perk or item prize: its icon and an invisible tooltip button over it.
function views.perk(name, size, active)
  return {
    name = name or "PerkPrize",
    active = active or false,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { size, size }),
    components = { { type = "UIPropPrizeView" } },
    children = {
      { name = "Icon", rect = kit.rect("fill"), image = { preserveAspect = true, raycast = false } },
      { name = "TipButton", rect = kit.rect("fill"), image = { color = "#ffffff00" },
        button = { normalColor = "#ffffff", pressedColor = "#e0e0f0" } },
    },
  }
end

--- A reward cell (`RewardItemView`): a frame with the good's icon, or its hero card or
--- perk view made from the hidden templates, and its count under it.
function views.reward(name, size)
  size = size or 170
  local theme = kit.theme
  local heroViews = require("layouts.home.hero_views")
  local card = heroViews.cardWidget("CardTemplate", false)
  card.rect = kit.rect({ 0.5, 0.5 }, { 0, 10 }, { size * 0.6, size * 0.77 })
  return {
    name = name or "Reward",
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { size, size }),
    element = { preferredWidth = size, preferredHeight = size },
    image = { color = "#ffffff00" },
    button = { normalColor = "#ffffff", pressedColor = "#e0e0f0" },
    components = { { type = "RewardItemView" } },
    children = {
      { name = "Bg", rect = kit.rect("fill"), image = { sprite = theme.sprites.row, type = "sliced",
        color = theme.palette.surfaceAlt, raycast = false } },
      { name = "Glow", active = false, rect = kit.rect("fill", { 0, 0 }, { 16, 16 }),
        image = { sprite = theme.sprites.row, type = "sliced", color = "#ffd23f80", raycast = false } },
      { name = "Sparkle", active = false, rect = kit.rect("fill") },
      { name = "Icon", rect = kit.rect({ 0.5, 0.5 }, { 0, 12 }, { size * 0.62, size * 0.62 }),
        image = { preserveAspect = true, raycast = false } },
      { name = "Item", rect = kit.rect({ 0.5, 0.5 }, { 0, 12 }, { size * 0.62, size * 0.62 }) },
      kit.label({ name = "Count", text = "", size = 28, bold = true, color = theme.palette.ink,
        rect = kit.rect({ 0.5, 0 }, { 0, 6 }, { size, 36 }, { 0.5, 0 }) }),
      card,
      -- A perk's view is scaled 0.6 over the cell's scale, where an icon takes 0.05: made
      -- this small, it comes out the icon's size instead of covering the count.
      views.perk("PerkTemplate", size * 0.4, false),
      -- The tooltip hands the tap to the home page's item bubble.
      { name = "ClickInfo", active = false, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 1, 1 }),
        components = kit.scripted("UIClickInfoView", "Game/Home/ItemTip") },
    },
  }
end

return views
