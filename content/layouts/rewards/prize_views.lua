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

return views
