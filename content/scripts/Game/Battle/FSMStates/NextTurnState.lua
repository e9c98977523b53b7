-- Between the two turns of a round: the coming turn's banner, then the round gate.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local TurnBanner = require("Game/Battle/FSMStates/TurnBanner")
local NextTurnState = BaseState.extend()

function NextTurnState:Enter()
  TurnBanner.Show(self)
end

return NextTurnState
