-- luacheck: globals drive (the scenario plays the battle through the driver)
-- A robot battle under Column Mania and Score Market on a fixed seed. Over the board's
-- top edge a label shows each column's multiplier, along its bottom edge a price shows
-- each colour's; both start at the tables' defaults and, after a few moves, read what
-- the tables hold, in pictures before and after.
local SEED = 20261231
local MOVES = 3

drive.home()
drive.expectMissingBattleArt()
local state = drive.battleState
local controller = drive.openBattle({ seed = SEED, robotPerks = {},
  modes = { { id = 430, ratio = 0, min = 0, max = 0 }, { id = 429, ratio = 0, min = 0, max = 0 } } })
drive.wait(1)
drive.screenshot("mode_multipliers_start.png")

local Columns = Native.ModeColumnMania.ColumnMultiples
local Prices = Native.ModeScoreMarket.ItemScoreDict
local panel = controller.UIBattlePresenter._modePresenter:Owner()
local mania = Native.UIParts.Object(panel, "Layer/Columns"):GetComponentOfType("UIModeColumnMania")

--- Every label and price reads what its table holds; returns whether any moved off its default.
local function expectShown(moment)
  local labels = mania:MultipleArrows()
  assert(labels.Count == Columns.Count, ("%s: %d labels for %d columns"):format(moment, labels.Count, Columns.Count))
  local moved = false
  for i = 0, labels.Count - 1 do
    local text = labels[i]._multipleTxt:Text()
    assert(text == "x" .. Columns[i], ("%s: column %d reads %s, its table x%d"):format(moment, i, text, Columns[i]))
    moved = moved or Columns[i] ~= 1
  end
  -- Only the colours the board deals have a price.
  local shown, count = drive.modePrices(panel)
  local dealt, last = 0, Native.Pelorin.Match3.Types.ColorType.Color1 + Native.BattleInfo.ColorNum() - 1
  for color, score in pairs(Prices) do
    local price = shown[color]
    assert((price ~= nil) == (color <= last), ("%s: colour %d's price shown or hidden"):format(moment, color))
    if price then
      dealt = dealt + 1
      local text = price._scoreTxt:Text()
      assert(text == tostring(score), ("%s: colour %d reads %s, its table %d"):format(moment, color, text, score))
      moved = moved or score ~= 3
    end
  end
  assert(count == dealt, ("%s: %d prices for %d colours"):format(moment, count, dealt))
  return moved
end

assert(not expectShown("at the start"), "the battle starts at x1 for every column and 3 for every colour")

-- The player's moves, each played once the board has settled; the robot moves between them.
Native.LurvikTools.Instance():SetEventSystemEnable(true)
local net = Native.NetService.Instance()
local driver = controller.LevelPresenter
local DetectUtil = Native.Pelorin.Match3.Utilities.DetectUtil
local moves, deadline = 0, drive.seconds() + 120
while moves < MOVES do
  assert(drive.seconds() < deadline, "the moves in time; stuck in " .. state())
  if state() == "CheckInputState" and net:IsSelfTurn() and driver._inputManager:IsInputAvailable() then
    local swap = DetectUtil.DetectPossibleSwaps()[0]
    drive.swipe(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
    drive.waitFor(function() return state() ~= "CheckInputState" end, 3)
    moves = moves + 1
    drive.waitFor(function() return state() == "CheckInputState" or state():find("End") ~= nil end, 30)
  else
    drive.wait(0.1)
  end
end
drive.wait(0.3)
drive.screenshot("mode_multipliers_flash.png")
drive.wait(1.5)
drive.screenshot("mode_multipliers_moves.png")
assert(expectShown("after the moves"), "the moves changed the multipliers")

-- Played to its end and back home, the battle leaves no handler of the panel on the hub,
-- and the tables are back at their defaults for the next battle.
drive.finishBattle()
assert(Native.SignalBus.OnModeColumnMultipleUpdate == nil, "the column labels stop listening with their battle")
assert(Native.SignalBus.OnModeItemSpecialScoreUpdate == nil, "the prices stop listening with their battle")
for i = 0, Columns.Count - 1 do assert(Columns[i] == 1, "column " .. i .. " is back at x1") end
for color, score in pairs(Prices) do assert(score == 3, "colour " .. color .. " is back at 3") end
