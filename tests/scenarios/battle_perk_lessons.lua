-- luacheck: globals drive (the scenario gives the driver its board-to-canvas mapping)
-- The hammer and shuffle lessons in a robot battle. At the player's first turn the game
-- pauses the battle under a tip over the hammer's slot until a tap, which stores it as
-- seen; at a later own turn the shuffle's tip comes, and pressing the shuffle ends it
-- and shuffles. The battle goes on after both. The scenario only waits for the tips
-- and taps.
local SEED = 20261231
local HAMMER, SHUFFLE = 201, 202

drive.home()
drive.expectMissingBattleArt()
local net = Native.NetService.Instance()
local Tutorial = Native.TutorialManager
local tutorial = Tutorial.Instance()
local controller = drive.battleController
local state = drive.battleState

local function tipShown() return tutorial.IsShowing end

local function ownTurnReady()
  local c = controller()
  return c and state() == "CheckInputState" and net:IsSelfTurn() and c.LevelPresenter._inputManager:IsInputAvailable()
end

local function boardInputOpen() return controller().LevelPresenter._inputManager:IsInputAvailable() end

drive.openBattle({ seed = SEED, perks = { HAMMER, SHUFFLE }, robotPerks = {}, lessons = true })
Native.LurvikTools.Instance():SetEventSystemEnable(true)
assert(not tutorial:IsHammerDone() and not tutorial:IsShuffleDone(), "a new player's perk lessons are due")

-- The hammer's lesson comes with the player's first turn: the tip holds the battle
-- until the player taps.
drive.waitFor(tipShown, 60)
assert(not boardInputOpen(), "the board waits under the tip")
drive.wait(0.8)
drive.screenshot("perk_lesson_hammer.png")
-- The turn's clock stands still under the tip, longer than a whole turn's time.
drive.wait(25)
assert(not controller().LevelPresenter.IsTimeup and tutorial.IsShowing, "the tip's pause stops the clock")
drive.tap("ClickBtn")
assert(not tutorial.IsShowing, "a tap closes the tip")
assert(tutorial:IsHammerDone(), "and stores the hammer's lesson as seen")
drive.waitFor(boardInputOpen, 5)

-- A lesson for a perk the player did not bring is not shown.
Tutorial.OnTutorialStart(Native.TutorialType.PerksBombUse, nil)
assert(not tutorial.IsShowing and boardInputOpen(), "other steps leave the battle alone")

-- One lesson a turn: the player moves, and the shuffle's comes at the next own turn.
assert(not tutorial:IsShuffleDone(), "the shuffle's lesson waits for a later turn")
local function swipeFirstMove()
  local swaps = Native.Pelorin.Match3.Utilities.DetectUtil.DetectPossibleSwaps()
  assert(swaps.Count > 0, "a settled board offers a move")
  drive.swipe(swaps[0].MovedCell.X, swaps[0].MovedCell.Y, swaps[0].NativeCell.X, swaps[0].NativeCell.Y)
  drive.waitFor(function() return state() ~= "CheckInputState" end, 5)
end
-- The turn's moves; every further entry of the turn leaves the tip away.
while net:IsSelfTurn() do
  drive.waitFor(function() return ownTurnReady() or not net:IsSelfTurn() end, 60)
  if net:IsSelfTurn() then
    assert(not tutorial.IsShowing, "no second lesson in the same turn")
    swipeFirstMove()
  end
end
drive.waitFor(tipShown, 90)
assert(net:IsSelfTurn(), "the shuffle's tip comes at the player's next turn")
drive.wait(0.8)
drive.screenshot("perk_lesson_shuffle.png")
-- Pressing the shuffle under its tip ends the lesson and shuffles.
local shuffle = controller().PerksPresenter.UserPerks2
shuffle:OnBtnClick()
assert(tutorial:IsShuffleDone(), "the press stores the shuffle's lesson as seen")
assert(shuffle:GetIsExecuting(), "and the shuffle runs")
assert(not tutorial.IsShowing and not drive.pressable("ClickBtn"), "the press takes the tip away at once")
drive.wait(0.8)
drive.screenshot("perk_lesson_shuffle_pressed.png")
drive.waitFor(function() return not shuffle:GetIsExecuting() end, 10)

-- The battle goes on: a swap is still taken.
drive.waitFor(ownTurnReady, 60)
swipeFirstMove()
