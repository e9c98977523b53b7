-- A test battle's quick end: the robot battle settles at once with the scores as
-- they stand, and the answer ends it.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local BattleManager = require("Game/Battle/BattleManager")
local RobotImmediateResultState = BaseState.extend()

function RobotImmediateResultState:Enter()
  self:Controller():StopCheckInput()
  local manager = BattleManager.GetInstance()
  if manager.settling then return end
  manager.settling = true
  BaseState.Raise("OnLeaveBattle", false, true)
end

return RobotImmediateResultState
