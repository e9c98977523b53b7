-- The last turn of a network battle is over.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local BattleEnding = require("Game/Battle/FSMStates/BattleEnding")
local BattleEndState = BaseState.extend()

function BattleEndState:Enter()
  BattleEnding.Run(self)
end

return BattleEndState
