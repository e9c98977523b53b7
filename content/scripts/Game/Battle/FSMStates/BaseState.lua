-- What every battle state shares: its table reaches the task as `luaTask` and the
-- battle controller as `agent`; `Enter` runs on entry, and waits registered with
-- `After` and `WaitUntil` are polled on the state's update steps, one a logic step,
-- so timings count steps and both clients see the same ones. Leaving the state
-- drops its waits.
local BaseState = {}
BaseState.__index = BaseState

local STEP_SECONDS = 1 / 60

function BaseState.extend()
  local class = setmetatable({}, { __index = BaseState })
  class.__index = class
  class.new = function() return setmetatable({ waits = {} }, class) end
  return class
end

function BaseState:Controller() return self.agent end
function BaseState:Driver() return self.agent.LevelPresenter end
function BaseState:Cells() return self.agent.LevelPresenter.CellPresenter end
function BaseState:Hud() return self.agent.UIBattlePresenter end
function BaseState.Net(_) return Native.NetService.Instance() end

--- A completion that comes after its battle was closed (an explosion still running when
--- another battle replaced it) finds the controller gone and sends nothing.
function BaseState:Send(event)
  if Native.Match3Controller.Instance() == self.agent then self.agent:SendEvent(event) end
end

--- Raises a hub slot when it has a handler.
function BaseState.Raise(name, ...)
  local slot = Native.SignalBus[name]
  if slot then slot(...) end
end

--- No drop, no chain and no locked cell: the board has settled.
function BaseState:IsQuiet()
  local cells = self:Cells()
  if cells:IsDropping() or not cells:GetIsCheckingSpecial() then return false end
  local existing = self:Driver().GridPresenter.ExistingCells
  for i = 0, existing.Count - 1 do
    if existing[i].LockCount > 0 then return false end
  end
  return true
end

function BaseState:After(seconds, fn)
  self.waits[#self.waits + 1] = { steps = math.max(1, math.ceil(seconds / STEP_SECONDS - 1e-6)), fn = fn }
end

function BaseState:WaitUntil(condition, fn)
  self.waits[#self.waits + 1] = { condition = condition, fn = fn }
end

function BaseState:OnExecute()
  self.waits = {}
  if self.Enter then self:Enter() end
end

function BaseState:OnUpdate()
  local due = {}
  local kept = {}
  for _, wait in ipairs(self.waits) do
    local ready
    if wait.condition then
      ready = wait.condition()
    else
      wait.steps = wait.steps - 1
      ready = wait.steps <= 0
    end
    if ready then due[#due + 1] = wait else kept[#kept + 1] = wait end
  end
  self.waits = kept
  for _, wait in ipairs(due) do wait.fn() end
  if self.Tick then self:Tick() end
end

function BaseState:OnStop()
  self.waits = {}
  if self.Leave then self:Leave() end
end

return BaseState
