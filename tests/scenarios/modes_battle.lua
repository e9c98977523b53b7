-- luacheck: globals drive (the scenario plays the battle through the driver)
-- A robot battle under chosen play modes and a special element, on a fixed seed: the
-- local server's start record with its deal replaced. The settled first board shows
-- the rules at work (what spawned, which covers lie where), and again after two own
-- moves, in pictures; the scenario checks what the rules must have put on the board.
local SEED = 20261230

local battle = {
  -- bombs and butterflies drop in, extra-move cells and double-score cells lie on the board
    modes = { { id = 426, ratio = 3000, min = 3, max = 5 }, { id = 417, ratio = 3000, min = 3, max = 5 },
      { id = 425, ratio = 0, min = 0, max = 3 } },
    element = { id = 507, ratio = 0, min = 0, max = 4 },
    picture = "modes_bombs_butterflies",
    items = { Bomb = 3, Butterfly = 3 },
    covers = { ExtraMove = 3, DoubleScore = 4 },
}

drive.home()
drive.expectMissingBattleArt()
local net = Native.NetService.Instance()
local controller = drive.battleController
local state = drive.battleState
-- The robot plays without perks here: this battle shows the modes and the element.
drive.openBattle({ seed = SEED, modes = battle.modes, element = battle.element, robotPerks = {} })
drive.wait(1)
drive.screenshot(battle.picture .. "_start.png")

-- The "?" beside the board names the battle's modes, then its element, and closes again.
local function localized(key) return Native.LurvikTools.Instance():GetLocalizedString(key, "") end
drive.tap("Info")
drive.wait(0.3)
for row, key in ipairs({ "mode.426", "mode.417", "mode.425", "element.507" }) do
  local shown = drive.text("Name" .. row)
  assert(shown == localized(key .. ".name"), ("row %d names %s, not %s"):format(row, key, tostring(shown)))
  assert(drive.text("Desc" .. row) == localized(key .. ".desc"), ("row %d explains %s"):format(row, key))
end
drive.screenshot(battle.picture .. "_rules.png")
drive.tap("Close")
drive.wait(0.3)
assert(drive.where("Name1") == nil and drive.pressable("Info"), "the rules window closes")

local ItemType = Native.Pelorin.Match3.Types.ItemType
local CoverType = Native.Pelorin.Match3.Types.CoverType
local driver = controller().LevelPresenter
local function itemsOf(name)
  local count, list = 0, driver.ItemPresenter.Items
  for i = 0, list.Count - 1 do
    if list[i] and list[i].ItemType == ItemType[name] and not list[i].IsExploding then count = count + 1 end
  end
  return count
end
local function coversOf(name)
  local count, cells = 0, driver.GridPresenter.ExistingCells
  for i = 0, cells.Count - 1 do
    if cells[i].Cover and cells[i].Cover.CoverType == CoverType[name] then count = count + 1 end
  end
  return count
end
for name, least in pairs(battle.items) do
  assert(itemsOf(name) >= least, ("at least %d %s on the first board, not %d"):format(least, name, itemsOf(name)))
end
-- The round tip lays the covers: the full number on a board without holes, two of a
-- kind that keeps fewer on a board with holes.
for name, count in pairs(battle.covers) do
  local laid = coversOf(name)
  assert(laid >= 1 and laid <= count, ("1 to %d %s covers, not %d"):format(count, name, laid))
end

Native.LurvikTools.Instance():SetEventSystemEnable(true)
local DetectUtil = Native.Pelorin.Match3.Utilities.DetectUtil
local moves = 0
local deadline = drive.seconds() + 90
while moves < 2 do
  assert(drive.seconds() < deadline, "two own moves in time; stuck in " .. state())
  if state() == "CheckInputState" and net:IsSelfTurn() and driver._inputManager:IsInputAvailable() then
    local swaps = DetectUtil.DetectPossibleSwaps()
    assert(swaps.Count > 0, "a settled board offers a move")
    local swap = swaps[0]
    drive.swipe(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
    drive.waitFor(function() return state() ~= "CheckInputState" end, 3)
    moves = moves + 1
    drive.waitFor(function()
      return state() == "CheckInputState" or state():find("Next") ~= nil or state():find("End") ~= nil
    end, 30)
  else
    drive.wait(0.1)
  end
end
drive.wait(0.5)
drive.screenshot(battle.picture .. "_moves.png")
for name, least in pairs(battle.items) do
  Native.PLDebug.Log(("modes battle: %d %s after two moves (at least %d kept)"):format(itemsOf(name), name, least))
end
