-- The board has settled with no match: waiting skulls fly in, a parked hero step
-- goes on, and only otherwise the drop is declared done.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local ModeMultipliers = require("Game/Battle/FSMStates/ModeMultipliers")
local DropNoneMatchedState = BaseState.extend()

-- Seconds the skulls take to land.
local SKULL_SECONDS = 0.8

function DropNoneMatchedState:Enter()
  local driver = self:Driver()
  if driver:FlySkulls() then
    self:After(SKULL_SECONDS, function() self:Settled() end)
  else
    self:Settled()
  end
end

function DropNoneMatchedState:Settled()
  if Native.SignalBus.OnContinueSkill then
    self:Send("ContinueSkill")
    return
  end
  ModeMultipliers.Settle()
  BaseState.Raise("OnDropNoneStateDone")
  local hud = self:Hud()
  if hud then hud:CheckApplyScore() end
  self:Send("Next")
end

return DropNoneMatchedState
