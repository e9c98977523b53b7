-- A new player who quits in the middle of the first training battle is not stuck: the
-- first run makes the move the hand shows and quits in the battle; run again on the
-- same data folder, the game opens the first training battle afresh, which is played
-- by following the hand to the training page. Run once on a fresh data folder, only
-- the first half happens.
for _, missing in ipairs({ "GetCountryFlagSprite", "LocalizedSprite Load Failed" }) do
  drive.expectError(missing)
end

local FIRST_BATTLE, TRAINING_PAGE = 1, 2 -- the stored levels before and after the first battle
-- The scenario's own mark that its first half has run (the game keeps no such thing).
local QUIT_MARK = "scenario.quitInTrainingBattle"
local Preferences = Native.engine.Preferences
local level = drive.tutorialLevel
local function battle() return Native.Match3Controller.Instance() end

local again = Preferences.GetInt(QUIT_MARK, 0) == 1
if not again then drive.firstRun() end

drive.waitFor(function() return drive.pressable("AgreeButton") or battle() ~= nil end, 30)
if drive.pressable("AgreeButton") then drive.tap("AgreeButton") end
drive.waitFor(function() return battle() ~= nil end, 30)
assert(level() == FIRST_BATTLE, "the first training battle is where a new player starts")

if not again then
  -- One move where the hand points, then the player quits.
  local net = Native.NetService.Instance()
  drive.waitFor(function()
    if drive.pressable("ContinueButton") then drive.tap("ContinueButton") end
    local h = drive.trainingHand()
    return h ~= nil and h.IsSliding and net:IsSelfTurn() and drive.battleState() == "CheckInputState"
  end, 60)
  local before = Native.BattleInfo.UserInfo.Step
  drive.wait(1.2) -- the hand's first pause, then its first slide
  local h = drive.trainingHand()
  local x1, y1 = drive.canvasPoint(h:Owner(), h.SlideFrom)
  local x2, y2 = drive.canvasPoint(h:Owner(), h.SlideTo)
  assert(x1 and x2, "the hand is on no canvas")
  drive.drag(x1, y1, x2, y2)
  drive.waitFor(function() return Native.BattleInfo.UserInfo.Step ~= before end, 5)
  drive.screenshot("tutorial_quit_in_battle.png")
  Preferences.SetInt(QUIT_MARK, 1)
  Preferences.Save()
  return -- the player quits here
end

-- Started again: the first training battle once more, played to its end.
drive.screenshot("tutorial_quit_battle_again.png")
drive.playTraining(1)
drive.waitFor(function() return drive.pressable("TrainingPlayButton") and drive.inputBack() end, 40)
assert(level() == TRAINING_PAGE, "the battle played to its end moves the player on")
drive.screenshot("tutorial_quit_battle_page.png")
