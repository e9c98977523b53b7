-- luacheck: globals drive (the scenario gives the driver its board-to-canvas mapping)
-- Every perk in a robot battle: a battle a pair of perks, each pressed on the own turn
-- (with its cells picked where it takes them), photographed in action, and the battle
-- going on once it is done. The next battle opens over the running one, which also
-- leaves a perk in the middle of its effect.
local SEED = 20261230
-- Pairs of perks, one battle each; the middle of the board is where a pick goes.
local PAIRS = { { 201, 202 }, { 203, 206 }, { 205, 208 }, { 209, 211 }, { 212, 213 }, { 214, 210 } }
local PICKS = { [201] = 1, [203] = 1, [206] = 2 }
-- The perks that arm themselves and wait for the player's move.
local ARMED = { [213] = true, [214] = true }

drive.home()
drive.expectMissingBattleArt()
local net = Native.NetService.Instance()
local info = Native.BattleInfo
local controller = drive.battleController
local state = drive.battleState

--- A robot battle whose own slots hold the two perks and whose robot holds none.
local function startBattle(first, second)
  drive.openBattle({ seed = SEED, perks = { first, second }, robotPerks = {} })
  local user, robot = info.UserInfo, info.OpInfo
  assert(user.Perks1Id == first and user.Perks2Id == second, "the battle brings the perks asked for")
  assert(not robot.IsPerks1Unlocked and not robot.IsPerks2Unlocked, "the robot brings none")
  Native.LurvikTools.Instance():SetEventSystemEnable(true)
end

local function ownTurnReady()
  local c = controller()
  return c and state() == "CheckInputState" and net:IsSelfTurn() and c.LevelPresenter._inputManager:IsInputAvailable()
end

--- Presses the perk's button on the own turn, picks its cells, and photographs it.
local function usePerk(view, id)
  drive.waitFor(ownTurnReady, 60)
  local grid = controller().LevelPresenter.GridPresenter
  view:OnBtnClick()
  assert(view:GetIsExecuting() or ARMED[id], "perk " .. id .. " starts")
  for i = 1, PICKS[id] or 0 do
    drive.wait(0.5)
    local cell = grid:GetCell(i + 1, 3)
    view:OnClickCell(cell.transform)
  end
  drive.wait(0.8)
  drive.screenshot(("perks_%d.png"):format(id))
  drive.waitFor(function() return not view:GetIsExecuting() end, 15)
  -- Each perk dims the board while it works and lights it again as it ends (one that
  -- arms itself keeps it dim until the move it waits for).
  if ARMED[id] then return end
  local shadow = controller().LevelPresenter._blackShadow:GetSceneObject()
  drive.waitFor(function() return not shadow:ActiveSelf() end, 3)
end

for _, pair in ipairs(PAIRS) do
  startBattle(pair[1], pair[2])
  local presenter = controller().PerksPresenter
  assert(presenter.UserPerks1 ~= nil, "the first perk's button is made")
  usePerk(presenter.UserPerks1, pair[1])
  if pair[2] ~= 0 then usePerk(presenter.UserPerks2, pair[2]) end
end

-- The last battle goes on after its perks: a swap is still taken.
drive.waitFor(ownTurnReady, 60)
local swaps = Native.Pelorin.Match3.Utilities.DetectUtil.DetectPossibleSwaps()
assert(swaps.Count > 0, "a settled board offers a move")
drive.swipe(swaps[0].MovedCell.X, swaps[0].MovedCell.Y, swaps[0].NativeCell.X, swaps[0].NativeCell.Y)
drive.waitFor(function() return state() ~= "CheckInputState" end, 5)
