-- The last turn of a network battle is over.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local BattleEnding = require("Game/Battle/FSMStates/BattleEnding")
local TurnReport = require("Game/Battle/FSMStates/TurnReport")
local BattleEndState = BaseState.extend()

function BattleEndState:Enter()
  local info = Native.BattleInfo
  if not self:Net():IsNetwork() or info.EndInfo then return BattleEnding.Run(self) end
  TurnReport.Run(self, function() BattleEnding.Run(self) end)
end

function BattleEndState:Leave()
  TurnReport.Leave(self)
end

return BattleEndState
