-- After a move has settled: the mover goes on while moves and time are left;
-- otherwise the turn ends (clock stopped, one-turn items back) and the next turn,
-- the next round or the end of the battle follows. A robot battle settles with the
-- server at its end, and the answer ends it.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local BattleFlow = require("Game/Battle/BattleFlow")
local BattleManager = require("Game/Battle/BattleManager")
local TurnReport = require("Game/Battle/FSMStates/TurnReport")
local CheckRoundState = BaseState.extend()

-- Seconds one-turn items take to turn back.
local RECOVER_SECONDS = 0.5

local function mover(state)
  return state:Net():IsSelfTurn() and Native.BattleInfo.UserInfo or Native.BattleInfo.OpInfo
end

--- How the running turn ended: its mover's steps ran out, or its clock did (the own
--- clock, or the opponent's over the link, whose time-up arrived as an operation).
local function endedBy(state)
  local net = state:Net()
  if mover(state).Step <= 0 then return "steps used up" end
  if net:IsNetwork() and not net:IsSelfTurn() then return "Timeup received" end
  return "own clock"
end

--- One line a turn's end: what ended it, what still waits in the opponent's queue and
--- both sides' steps, so that a turn one side ends before the other can be traced.
local function logTurnEnd(state)
  local info = Native.BattleInfo
  local gen = info.GenInfo
  Native.PLDebug.Log(("turn end round=%d side=%d mover=%s by=%s timeup=%s queue=%d steps=%d:%d"):format(
    gen.Round, gen.Side, state:Net():IsSelfTurn() and "self" or "opponent", endedBy(state),
    tostring(state:Driver().IsTimeup), state:Net():OperationCount(), info.UserInfo.Step, info.OpInfo.Step))
end

function CheckRoundState:Enter()
  local driver = self:Driver()
  if mover(self).Step > 0 and not driver.IsTimeup then
    self:Send("CheckInput")
    return
  end
  logTurnEnd(self)
  BaseState.Raise("OnStopTime")
  local goOn = function() self:EndTurn() end
  if Native.SignalBus.OnEndSkillBomberman then
    BaseState.Raise("OnEndSkillBomberman", goOn)
  else
    goOn()
  end
end

function CheckRoundState:EndTurn()
  local recovered = self:Driver().ItemPresenter:RecoverOneTurn()
  self:After(recovered and RECOVER_SECONDS or 0, function() self:NextStep() end)
end

function CheckRoundState:NextStep()
  local gen = Native.BattleInfo.GenInfo
  local net = self:Net()
  if not BattleFlow.IsLastTurn() then
    local next = gen.Side == 1 and "NextTurn" or "NextRound"
    if not net:IsNetwork() then return self:Send(next) end
    TurnReport.Run(self, function(switched) self:Send(switched and next or "End") end)
    return
  end
  -- The last turn is reported from the end state, so the server's end finds it there.
  if net:IsNetwork() then
    self:Send("End")
    return
  end
  local manager = BattleManager.GetInstance()
  if manager.settling then return end
  manager.settling = true
  BaseState.Raise("OnLeaveBattle", false, true)
end

function CheckRoundState:Leave()
  TurnReport.Leave(self)
end

return CheckRoundState
