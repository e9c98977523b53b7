-- luacheck: ignore 122 (the scenario fills the battle records the flow would)
-- The battle board on the first level with a fixed seed: it fills along its drop
-- routes, a swap that makes a match is exploded with its chain, and the board
-- refills until it is full and still again. Pictures at rest and mid-chain.
local Controllers = Native.Pelorin.Match3.Controllers
local DetectUtil = Native.Pelorin.Match3.Utilities.DetectUtil

-- The battle's pictures are not all drawn yet: the loader names what it misses.
assert(Controllers.BattleScene.Open(20261228), "the battle scene opens")

local cells
local function board()
  local controller = Controllers.Match3Controller.Instance()
  local driver = controller and controller.LevelPresenter
  return driver and driver.CellPresenter, driver
end

local function still()
  cells = board()
  return cells ~= nil and cells.CellRoutes.Count > 0 and not cells:IsDropping() and cells:GetIsCheckingSpecial()
end

drive.waitFor(still, 20)
-- The loading screen stays over every scene until the game flow hides it.
local loading = Native.engine.SceneObject.Find("UIRoot")
if loading then loading:SetActive(false) end
local _, driver = board()
assert(driver.GridPresenter.ExistingCells.Count == 49, "a full seven by seven board")
drive.screenshot("battle_board_rest.png")

-- The score flights fly to the players' panels: the records a started battle holds.
local function player(id, name)
  local data = Native.PlayerData()
  data.UserId = id
  data.NickName = name
  data.Step = 3
  return data
end
Native.BattleInfo.UserInfo = player("me", "Alice")
Native.BattleInfo.OpInfo = player("robot", "Robo Rex")

-- The first move the board offers, made as the battle would make it.
local swaps = DetectUtil.DetectPossibleSwaps()
assert(swaps.Count > 0, "a filled board offers a move")
local swap = swaps[0]
cells:SetSwapCells(swap.MovedCell, swap.NativeCell)
local swapped = false
cells:SwapCells(nil, function() swapped = true end, nil)
drive.waitFor(function() return swapped end, 2)

local matches = DetectUtil.CheckMatch()
assert(matches.Count > 0, "the offered move matches")
local exploded = 0
for i = 0, matches.Count - 1 do
  cells:ExplodeCells(matches[i].ComboCells, function() exploded = exploded + 1 end, true)
end
drive.wait(0.12)
drive.screenshot("battle_board_chain.png")
drive.waitFor(function() return exploded == matches.Count end, 10)

-- Refill until nothing matches any more, as the battle's drop state does.
for _ = 1, 20 do
  cells:OpenDropAndCreate(false)
  drive.waitFor(still, 10)
  local more = DetectUtil.CheckMatch()
  if more.Count == 0 then break end
  local left = more.Count
  for i = 0, more.Count - 1 do
    cells:ExplodeCells(more[i].ComboCells, function() left = left - 1 end, true)
  end
  drive.waitFor(function() return left == 0 end, 10)
end
drive.screenshot("battle_board_after.png")

for i = 0, driver.GridPresenter.ExistingCells.Count - 1 do
  local cell = driver.GridPresenter.ExistingCells[i]
  assert(cell.MatchItem ~= nil, "the board is full again")
  assert(cell.LockCount == 0, "no lock is left")
end
