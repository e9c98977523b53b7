-- Before the mover's first input: a handler of "OnPreStart" (a play mode or element
-- acting at the turn's start) sends the next event itself.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local PreStartState = BaseState.extend()

function PreStartState:Enter()
  if Native.SignalBus.OnPreStart then
    BaseState.Raise("OnPreStart")
  else
    self:Send("CheckInput")
  end
end

return PreStartState
