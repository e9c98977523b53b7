-- Two specials were swapped onto each other: they merge and explode together.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local MergeSpecialState = BaseState.extend()

function MergeSpecialState:Enter()
  BaseState.Raise("OnSwipeSuccess")
  if not self:Hud() then
    local mover = self:Net():IsSelfTurn() and Native.BattleInfo.UserInfo or Native.BattleInfo.OpInfo
    mover.Step = mover.Step - 1
  end
  self:Cells():MergeItems(nil, function() self:Send("Next") end)
end

return MergeSpecialState
