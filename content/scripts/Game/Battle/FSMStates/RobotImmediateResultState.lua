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

--- A tester's quick end (the module's table is the receiver): the battle settles with
--- these scores in place of the ones on the board.
function RobotImmediateResultState:SetGameOverDebugScore(userScore, otherScore) -- luacheck: ignore 212
  local info = Native.BattleInfo
  if info.UserInfo then info.UserInfo:SetScore(userScore) end
  if info.OpInfo then info.OpInfo:SetScore(otherScore) end
end

return RobotImmediateResultState
