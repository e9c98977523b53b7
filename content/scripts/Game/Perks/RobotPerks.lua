-- The robot's perks: at most one use a turn, before a move, by chance. A perk the
-- robot may use asks its view's `CheckAIInput`; the use enters the opponent's queue
-- as a relayed operation, so the perk runs exactly as a network opponent's would. A
-- perk that picks cells picks them itself; the teleport's two picks follow its use in
-- the queue as relayed clicks.
local RobotPerks = {}

-- The chance that the robot reaches for a perk before a move.
RobotPerks.CHANCE = 0.35

local PERKS, CLICK = 4, 3
local TELEPORT = 206
local usedTurn

--- The cells the scripts pick for a perk that waits for relayed picks and has no
--- robot of its own: the teleport swaps the two cells of the robot's best move.
local function scriptPicks(controller, view)
  if view:GetPerksId() ~= TELEPORT then return {} end
  local robot = controller.LevelPresenter.RobotDetect
  local combos = robot and robot:DetectScoredCombos()
  if not combos or combos.Count == 0 then return nil end
  local combo = combos[robot:GetComboIndex(combos.Count)]
  return { combo.MovedCell, combo.NativeCell }
end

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
    local picks = not view:GetIsExecuting() and view:CheckAIInput() and scriptPicks(controller, view)
    if picks then
      usedTurn = turnKey()
      local net = Native.NetService.Instance()
      net:HandlePreCustomData(PERKS, view:GetPerksId(), 0, 0, 0)
      for _, cell in ipairs(picks) do net:HandlePreCustomData(CLICK, cell.X, cell.Y, 0, 0) end
      return true
    end
  end
  return false
end

--- A new battle: the robot has used nothing yet, and its chances follow the battle's
--- seed, so a battle replayed from its seed replays the robot's perks too.
function RobotPerks.Reset()
  usedTurn = nil
  math.randomseed(Native.RandomTool.GetSeed())
end

return RobotPerks
