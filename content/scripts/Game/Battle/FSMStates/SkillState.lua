-- luacheck: globals Native (the hub slot is emptied through it)
-- A hero skill holds the board: a step it parked goes on once the board has
-- settled; the skill itself sends the event that leaves this state.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local SkillState = BaseState.extend()

function SkillState:Enter()
  local continuation = Native.SignalBus.OnContinueSkill
  if not continuation then return end
  self:WaitUntil(function() return self:IsQuiet() end, function()
    -- Taken off before it runs: the step may park the next one in the same slot.
    local bus = Native.SignalBus
    bus.OnContinueSkill = nil
    continuation()
  end)
end

function SkillState:Tick()
  self:ReplayQueued()
end

--- The opponent's operations reach a waiting hero while it asks for them.
function SkillState:ReplayQueued()
  local driver = self:Driver()
  local net = self:Net()
  if (driver.IsCardUpdateAvailable or driver.IsPerksUpdateAvailable) and net:OperationCount() > 0 then
    net:HandleNextOperationData()
  end
end

return SkillState
