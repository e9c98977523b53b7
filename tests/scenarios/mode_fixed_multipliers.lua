-- luacheck: globals drive (the scenario plays the battle through the driver)
-- Robot battles under the fixed multiplier modes. Under Ladder Columns a label over each
-- column reads what it is worth, x1 at the left to x7 at the right; under Bounty Hunter
-- the strip along the board's bottom edge shows each dealt colour's bounty. Beside
-- Score Market, a price is the product of the market's and the bounty's, and follows the
-- market as moves change it.
local SEED = 20261231

drive.home()
drive.expectMissingBattleArt()
local state = drive.battleState
local ColorType = Native.Pelorin.Match3.Types.ColorType
local Ladder = Native.ModeLadderColumns.ColumnMultiples
local Bounty = Native.ModeBountyHunter.ItemScoreDict
local Market = Native.ModeScoreMarket.ItemScoreDict

local function mode(id) return { id = id, ratio = 0, min = 0, max = 0 } end

local function panelOf(controller)
  return controller.UIBattlePresenter._modePresenter:Owner()
end

--- Each dealt colour with a bounty shows `expected(colour)`, and no other colour shows.
local function expectPrices(panel, moment, expected)
  local shown, count = drive.modePrices(panel)
  local last, dealt = ColorType.Color1 + Native.BattleInfo.ColorNum() - 1, 0
  for color = ColorType.Color1, ColorType.Color6 do
    local price, bounty = shown[color], Bounty[color]
    local priced = bounty ~= nil and color <= last
    assert((price ~= nil) == priced, ("%s: colour %d's price shown or hidden"):format(moment, color))
    if price then
      dealt = dealt + 1
      local text, want = price._scoreTxt:Text(), tostring(expected(color))
      assert(text == want, ("%s: colour %d reads %s, not %s"):format(moment, color, text, want))
    end
  end
  assert(count == dealt, ("%s: %d prices for %d colours"):format(moment, count, dealt))
end

-- Ladder Columns and Bounty Hunter.
local controller = drive.openBattle({ seed = SEED, robotPerks = {}, modes = { mode(413), mode(415) } })
drive.wait(1)
drive.screenshot("mode_fixed_multipliers.png")
local panel = panelOf(controller)
local labels = Native.UIParts.Object(panel, "Layer/Columns"):GetComponentOfType("UIModeColumnMania"):MultipleArrows()
assert(labels.Count == Ladder.Count, ("%d labels for %d columns"):format(labels.Count, Ladder.Count))
for i = 0, labels.Count - 1 do
  local text = labels[i]._multipleTxt:Text()
  assert(text == "x" .. (i + 1), ("column %d reads %s"):format(i, text))
end
expectPrices(panel, "the bounties", function(color) return Bounty[color] end)
assert(controller.UIBattlePresenter._modePresenter._modeBountryHunterObj ~= nil, "the panel holds the bounty strip")
assert(Native.SignalBus.OnModeColumnMultipleUpdate == nil and Native.SignalBus.OnModeItemSpecialScoreUpdate == nil,
  "fixed tables: nothing to listen to")

-- Score Market and Bounty Hunter: the market moves under the bounties.
controller = drive.openBattle({ seed = SEED, robotPerks = {}, modes = { mode(413), mode(429) } })
drive.wait(1)
panel = panelOf(controller)
local function product(color) return Market[color] * Bounty[color] end
expectPrices(panel, "at the start", product)

Native.LurvikTools.Instance():SetEventSystemEnable(true)
local net = Native.NetService.Instance()
local driver = controller.LevelPresenter
local DetectUtil = Native.Pelorin.Match3.Utilities.DetectUtil
local deadline = drive.seconds() + 60
local function marketMoved()
  for _, score in pairs(Market) do
    if score ~= 3 then return true end
  end
  return false
end
while not marketMoved() do
  assert(drive.seconds() < deadline, "a move in time; stuck in " .. state())
  if state() == "CheckInputState" and net:IsSelfTurn() and driver._inputManager:IsInputAvailable() then
    local swap = DetectUtil.DetectPossibleSwaps()[0]
    drive.swipe(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
    drive.waitFor(function() return state() ~= "CheckInputState" end, 3)
  end
  drive.wait(0.1)
end
drive.wait(1.5)
drive.screenshot("mode_market_bounties.png")
expectPrices(panel, "after a move", product)

drive.finishBattle()
assert(Native.SignalBus.OnModeItemSpecialScoreUpdate == nil, "the prices stop listening with their battle")
