-- The second turn of a round begins.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local TurnStart = require("Game/Battle/FSMStates/TurnStart")
local TurnStartState = BaseState.extend()

function TurnStartState:Enter()
  TurnStart.Begin(self, "OnTurnChange")
end

return TurnStartState
