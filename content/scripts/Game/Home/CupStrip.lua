-- The strip of the next cup-road step's prizes: each Init replaces the old prize items
-- and has the compiled strip build the new ones, then show them after the delay.
local CupStrip = {}
CupStrip.__index = CupStrip

function CupStrip.new()
  return setmetatable({}, CupStrip)
end

function CupStrip:View()
  return self.gameObject:GetComponentOfType("UIHomePrizeProgressLadderInfo")
end

function CupStrip:Init(rewardItems, delay, skipAnimation)
  local view = self:View()
  view._skipAnimation = skipAnimation
  view._rewardItems = rewardItems
  local items = view._layoutContent
  for i = (items and items:ChildCount() or 0) - 1, 0, -1 do items:GetChild(i):Owner():DestroyNow() end
  view:StartInitRewards(rewardItems, delay)
end

function CupStrip:GetRectTransform()
  return self:View()._contentBg
end

return CupStrip
