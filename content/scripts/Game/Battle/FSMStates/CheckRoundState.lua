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

function CheckRoundState:Enter()
  local driver = self:Driver()
  if mover(self).Step > 0 and not driver.IsTimeup then
    self:Send("CheckInput")
    return
  end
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
