-- The battle-over result arrived: a settlement, a surrender or the server's end.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local BattleEnding = require("Game/Battle/FSMStates/BattleEnding")
local SurrenderEndState = BaseState.extend()

function SurrenderEndState:Enter()
  BattleEnding.Run(self)
end

return SurrenderEndState
