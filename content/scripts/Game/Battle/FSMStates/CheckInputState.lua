-- Waiting for the mover: the own player's input goes on; the robot picks its swap
-- (or a perk) after a thinking pause, replayed as the opponent's operation; a network
-- opponent's operations are replayed as they arrive. A time-up ends the turn.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local BattleSocket = require("Game/Network/BattleSocket")
local RobotPerks = require("Game/Perks/RobotPerks")

-- Steps of an idle board on the opponent's turn before the game waits for the link.
local IDLE_STEPS_BEFORE_WAITING = 30
-- One relayed operation is replayed per entry: a move leaves this state only after the
-- finger's lead and the swap (about 0.55 s), and a second one replayed meanwhile would
-- be swiped into the first one's swap and lost. An operation that leads nowhere (a
-- refused move, a stray click) frees the queue once the board has stayed idle this long.
local STEPS_BEFORE_NEXT_REPLAY = 90

local CheckInputState = BaseState.extend()

-- Seconds the robot thinks before it moves.
local ROBOT_THINK_SECONDS = 1.2

function CheckInputState:Enter()
  self.idleSteps = 0
  self.replayed = false
  self.stepsSinceReplay = 0
  local driver = self:Driver()
  driver.IsExChange = false
  driver:SetIsExtraMoveAvailable(true)
  self.timedOut = false
  local net = self:Net()
  net.IsEnergyAvailable = true
  BaseState.Raise("OnContinueTime")
  if net:IsSelfTurn() then
    -- The HUD takes the player's presses again (the perk buttons among them).
    local hud = self:Hud()
    if hud then hud:OpenUIInput() end
    self:Controller():StartCheckInput()
    BaseState.Raise("OnCheckInput")
    -- With the board taking input, a perk lesson that is due pauses it under its tip.
    local perks = self:Controller().PerksPresenter
    if perks then perks:RaiseDueLesson() end
  elseif (net:IsLocalAI() or net:IsTutorial()) and net:OperationCount() == 0 then
    -- The trainer of a training battle is the robot.
    self:After(ROBOT_THINK_SECONDS, function() self:RobotMove() end)
  end
end

--- The robot's swap enters the opponent's queue like a relayed one.
function CheckInputState:RobotMove()
  local driver = self:Driver()
  local robot = driver.RobotDetect
  -- Level 0 is a robot that never moves: its clock runs out.
  if not robot or robot.RobotLevel == 0 or driver.IsTimeup then return end
  if self:RobotCard() then return end
  -- A perk first, now and then; the swap comes once the perk is done.
  if RobotPerks.TryUse(self:Controller()) then return end
  local combos = robot:DetectScoredCombos()
  if not combos or combos.Count == 0 then return end
  local combo = combos[robot:GetComboIndex(combos.Count)]
  local from, to = combo.MovedCell, combo.NativeCell
  self:Net():HandlePreCustomData(2, from.X, from.Y, to.X, to.Y)
end

--- The player's move is made: a training battle's hint hand goes.
function CheckInputState:Leave()
  if self:Net():IsSelfTurn() then BaseState.Raise("OnTutorialSwipe") end
end

--- With a full charge the robot plays its hero instead of a swap; true when it did.
function CheckInputState:RobotCard()
  local cards = self:Controller().CardPresenter
  local op = Native.BattleInfo.OpInfo
  if not cards or not cards.OpRole or not op or op.MaxEnergy <= 0 then return false end
  if op:GetEnergy() ~= op.MaxEnergy then return false end
  self:Driver():Card(op.UserId)
  return true
end

function CheckInputState:Tick()
  local net = self:Net()
  if self:Driver().IsTimeup and not self.timedOut then
    self.timedOut = true
    self:Controller():StopCheckInput()
    self:Send("Timeup")
    return
  end
  -- The opponent's next operation, once the board has settled; with none yet, the
  -- game waits for the link.
  if net:IsSelfTurn() then return end
  if self.replayed then
    self:AwaitReplayedOperation()
  elseif net:OperationCount() > 0 then
    self.idleSteps = 0
    if self:IsQuiet() then
      self.replayed = true
      self.stepsSinceReplay = 0
      net:HandleNextOperationData()
    end
  elseif net:IsNetwork() and self:IsQuiet() and not self:Driver().IsImmediateTimeUp then
    -- A replayed move leaves this state a few steps later; only a board that has
    -- stayed idle waits for the link. Once the time-up shows, the turn ends on the
    -- effect's own time: a wait for the link would hold that time back.
    self.idleSteps = (self.idleSteps or 0) + 1
    if self.idleSteps > IDLE_STEPS_BEFORE_WAITING then BattleSocket.WaitForPeer() end
  end
end

--- After a replayed operation the state is left; one that did not lead out of it lets
--- the next one in once the board has stayed quiet for a while.
function CheckInputState:AwaitReplayedOperation()
  if not self:IsQuiet() then
    self.stepsSinceReplay = 0
    return
  end
  self.stepsSinceReplay = self.stepsSinceReplay + 1
  if self.stepsSinceReplay >= STEPS_BEFORE_NEXT_REPLAY then self.replayed = false end
end

return CheckInputState
