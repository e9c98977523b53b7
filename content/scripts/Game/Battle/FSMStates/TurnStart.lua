-- The start of a turn, shared by the round and turn starts: only now does the turn
-- record move on; the mover's moves are filled, the time-up is forgotten and the
-- clock starts on the mover's side.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local BattleFlow = require("Game/Battle/BattleFlow")
local BattleManager = require("Game/Battle/BattleManager")

local TurnStart = {}

function TurnStart.Begin(state, changeSlot)
  local manager = BattleManager.GetInstance()
  local round, side = BattleFlow.NextTurn(manager.roundsBegun)
  manager.roundsBegun = true
  BattleFlow.Advance(round, side)
  local driver = state:Driver()
  driver.IsTimeup = false
  driver.IsImmediateTimeUp = false
  driver:ResetRoundScore()
  BaseState.Raise(changeSlot)
  local hud = state:Hud()
  if hud then
    hud:ShowBattleRound()
    hud:BrightenRolesBySide()
    -- The bar fills first; its countdown starts from the whole turn time once it is full.
    if state:Net():IsSelfTurn() then hud:ShowUserCountdown() else hud:ShowOtherCountdown() end
    hud:UpdateStep()
  end
  state:Send("Next")
end

return TurnStart
