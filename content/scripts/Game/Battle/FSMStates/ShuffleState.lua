-- A board without a move: its items are dealt anew.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local ShuffleState = BaseState.extend()

function ShuffleState:Enter()
  local seconds = self:Driver():ShuffleItems(false)
  self:After(seconds, function() self:Send("Next") end)
end

return ShuffleState
