-- After a merge: the play modes' own effects have had their say; the board drops.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local ExecSpecialState = BaseState.extend()

function ExecSpecialState:Enter()
  self:Send("Next")
end

return ExecSpecialState
