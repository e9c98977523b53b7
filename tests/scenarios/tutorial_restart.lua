-- A new player who quits during the first run finds the tutorial where it was: the
-- first run plays the first training battle and quits on the training page; run again
-- on the same data folder, the game opens that training page, not the first battle,
-- and its play button leads on to the card page's lesson. Run once on a fresh data
-- folder, only the first half happens.

local TRAINING_PAGE = 2 -- the stored level after the first training battle
local level = drive.tutorialLevel
local function battle() return Native.Match3Controller.Instance() end
local function trainingPage()
  return drive.pressable("TrainingPlayButton") and drive.inputBack()
end

local again = level() == TRAINING_PAGE
if not again then drive.firstRun() end

drive.waitFor(function()
  return drive.pressable("AgreeButton") or battle() ~= nil or trainingPage()
end, 30)
if drive.pressable("AgreeButton") then drive.tap("AgreeButton") end

if not again then
  drive.waitFor(function() return battle() ~= nil end, 30)
  drive.playTraining(1)
  drive.waitFor(trainingPage, 40)
  assert(level() == TRAINING_PAGE, "the first battle moved the player on")
  drive.screenshot("tutorial_restart_quit.png")
  return -- the player quits here
end

-- Started again: the training page, with no training battle before it.
drive.waitFor(trainingPage, 40)
assert(battle() == nil, "the first training battle is not played again")
assert(level() == TRAINING_PAGE, "the stored level is kept")
drive.wait(0.5)
drive.screenshot("tutorial_restart_resumed.png")
drive.tap("TrainingPlayButton")
drive.waitFor(function()
  local h = drive.trainingHand()
  return h ~= nil and not h.IsSliding
end, 10)
drive.wait(0.5)
drive.screenshot("tutorial_restart_card.png")
