-- The robot's perks: at most one use a turn, on a move it has not made yet, by
-- chance. A perk the robot may use asks its view's `CheckAIInput`; the use and the
-- cells the view prepared enter the opponent's queue as relayed operations, so the
-- perk runs exactly as a network opponent's would.
local RobotPerks = {}

-- The chance that the robot reaches for a perk before a move.
RobotPerks.CHANCE = 0.35

local PERKS, CLICK = 4, 3
local usedTurn

local function turnKey()
  local gen = Native.BattleInfo.GenInfo
  return gen and (tostring(gen.Round) .. ":" .. tostring(gen.Side)) or ""
end

--- The robot's unused perk views, slot 1 first.
local function candidates(presenter)
  local views = {}
  if presenter.OpPerks1 and presenter.IsOpPerks1Available then views[#views + 1] = presenter.OpPerks1 end
  if presenter.OpPerks2 and presenter.IsOpPerks2Available then views[#views + 1] = presenter.OpPerks2 end
  return views
end

--- Queues a perk use when the robot takes one now; true when it did.
function RobotPerks.TryUse(controller, roll)
  local presenter = controller.PerksPresenter
  if not presenter or usedTurn == turnKey() then return false end
  if (roll or math.random()) >= RobotPerks.CHANCE then return false end
  for _, view in ipairs(candidates(presenter)) do
    if not view.IsExecuting and view:CheckAIInput() then
      usedTurn = turnKey()
      local net = Native.NetService.Instance()
      net:HandlePreCustomData(PERKS, view.PerksId, 0, 0, 0)
      local cells = view.AIExecCells
      for i = 0, cells.Count - 1 do net:HandlePreCustomData(CLICK, cells[i].X, cells[i].Y, 0, 0) end
      return true
    end
  end
  return false
end

--- A new battle: the robot has used nothing yet.
function RobotPerks.Reset()
  usedTurn = nil
end

return RobotPerks
