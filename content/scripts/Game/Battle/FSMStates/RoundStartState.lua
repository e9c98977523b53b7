-- A round begins with the leader's turn.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local TurnStart = require("Game/Battle/FSMStates/TurnStart")
local RoundStartState = BaseState.extend()

function RoundStartState:Enter()
  TurnStart.Begin(self, "OnRoundChange")
end

return RoundStartState
