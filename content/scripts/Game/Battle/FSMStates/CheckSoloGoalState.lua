-- The solo game's goal check belongs to its own script; a battle against a player
-- or the robot goes on as after any settled move.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local CheckSoloGoalState = BaseState.extend()

function CheckSoloGoalState:Enter()
  self:Send("Next")
end

return CheckSoloGoalState
