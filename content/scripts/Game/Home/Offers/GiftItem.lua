-- What the gift screens' items do alike: their own button, wired once, shows the item
-- tip that says what the good is, then tells the screen, which places the tip.
local HomeUI = require("Game/Home/HomeUI")

local GiftItem = {}

--- Wires `item`'s own button to `item:Tapped()`, on the first call only.
function GiftItem.WireTap(item)
  if item.wired then return end
  item.wired = true
  HomeUI.OnClick(item, "", function() item:Tapped() end)
end

--- The tap: the tip tells of `count` of good `id`, when there is one, and the screen hears.
function GiftItem.ShowTip(item, id, count)
  local tip = item:View()._uiClickInfoView
  if tip and id then tip:showClickInfo(id, count, 1) end
  if item.onClickInfo then item.onClickInfo(tip) end
end

return GiftItem
