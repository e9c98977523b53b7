-- The board refills: once no chain runs and no cell is held, the routes pour in
-- their items; the drop's end is announced once they have landed, and a handler
-- that asks for another drop gets it.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local DropState = BaseState.extend()

local function chainsDone(state)
  local cells = state:Cells()
  return cells:GetIsCheckingSpecial()
end

function DropState:Enter()
  self.pouring = false
  self:WaitUntil(function() return chainsDone(self) end, function() self:Pour() end)
end

function DropState:Pour()
  self.pouring = true
  self:Cells():OpenDropAndCreate(false)
  self:WaitUntil(function() return self:IsQuiet() end, function() self:Landed() end)
end

--- A refill that ran before a blast had counted its cells (a skill that finishes as it
--- explodes), or while they were still held, leaves the board at rest with holes: it
--- pours again then, instead of waiting for ever.
function DropState:Tick()
  local cells = self:Cells()
  if self.pouring and cells:IsRefillDue() then cells:OpenDropAndCreate(false) end
end

function DropState:Landed()
  self.pouring = false
  -- A drop-end handler (a play mode refilling its items) may ask for another drop.
  if self:Driver():CallDropEnd() then
    self:Pour()
    return
  end
  self:Send("Next")
end

return DropState
