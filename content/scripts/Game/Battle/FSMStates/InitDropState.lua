-- The first fill falls in; once the board has settled the battle starts.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local InitDropState = BaseState.extend()

function InitDropState:Enter()
  self:WaitUntil(function() return self:IsQuiet() end, function()
    BaseState.Raise("OnDropNoneStateDone")
    BaseState.Raise("OnBattleStart")
    self:Send("Finish")
  end)
end

return InitDropState
