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
  self:WaitUntil(function() return chainsDone(self) end, function() self:Pour() end)
end

function DropState:Pour()
  self:Cells():OpenDropAndCreate(false)
  self:WaitUntil(function() return self:IsQuiet() end, function() self:Landed() end)
end

function DropState:Landed()
  -- A drop-end handler (a play mode refilling its items) may ask for another drop.
  if self:Driver():CallDropEnd() then
    self:Pour()
    return
  end
  self:Send("Next")
end

return DropState
