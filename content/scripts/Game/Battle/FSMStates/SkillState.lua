-- luacheck: globals Native (the hub slot is read through it)
-- A hero skill holds the board: a step it parked goes on once the board has
-- settled; the skill itself sends the event that leaves this state.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local SkillState = BaseState.extend()

function SkillState:Enter()
  local continuation = Native.SignalBus.OnContinueSkill
  if not continuation then return end
  self:WaitUntil(function() return self:IsQuiet() end, function()
    -- The slot read from here is the live slot, not a copy of its handler: emptying it
    -- first would leave nothing to call. The parked step empties it itself as it starts,
    -- and may park the next step there.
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
