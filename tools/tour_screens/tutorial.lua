-- luacheck: globals drive Tour
-- A new player's first run, by following the hand: the welcome, the hand on the board,
-- the hero's skill and the tips of both training battles, the training page, the card
-- page's hints; then the home page's lessons (the cup road's first reward, and each
-- step of every lesson that the home page starts after it).
Tour.area = "tutorial"
local shot, stop = Tour.shot, Tour.stop

drive.firstRun()

local shots = {}
local function once(name)
  if shots[name] then return end
  shots[name] = true
  shot(name, 0.2)
end

local STAY = true -- each stop goes on where the one before ended
local function battle() return Native.Match3Controller.Instance() end

stop("first_training", function()
  Tour.waitFor(function() return drive.pressable("AgreeButton") or battle() ~= nil end, 20)
  if drive.pressable("AgreeButton") then
    shot("terms", 0.3)
    drive.tap("AgreeButton")
  end
  Tour.waitFor(function() return battle() ~= nil end, 30)
  drive.playTraining(1, once)
end, STAY)

stop("card_page", function()
  Tour.waitFor(function() return drive.pressable("TrainingPlayButton") and drive.inputBack() end, 40)
  shot("training_page")
  drive.tap("TrainingPlayButton")
  Tour.waitFor(function() local h = drive.trainingHand(); return h ~= nil and not h.IsSliding end)
  shot("hand_card")
  drive.tapHand(drive.trainingHand())
  shot("hand_play")
  drive.tapHand(drive.trainingHand())
  Tour.waitFor(function() return battle() ~= nil end, 20)
end, STAY)

stop("second_training", function()
  drive.playTraining(2, function(name) once(name .. "_second") end)
  Tour.waitFor(drive.homeUp, 40)
end, STAY)

stop("lessons", function()
  local tutorial = Native.TutorialManager.Instance()
  Tour.waitFor(function() return tutorial.IsShowing end, 15)
  local step = 0
  local deadline = drive.seconds() + 120
  -- A lesson holds the home page from its first step to its last; between two steps it
  -- may wait for the player to close what the step before opened.
  local function held() return tutorial.IsShowing or tutorial.IsTutorialing end
  while held() and drive.seconds() < deadline do
    local hand = drive.lessonHand()
    if hand and hand:Owner():ActiveInHierarchy() and not hand.IsSliding and drive.inputBack() then
      step = step + 1
      shot("lesson_" .. step)
      drive.tapHand(hand)
      drive.wait(0.3)
    elseif drive.pressable("ClickBtn") then
      step = step + 1
      shot("lesson_" .. step)
      drive.tap("ClickBtn")
    elseif drive.pressable("CollectButton") then
      shot("lesson_collect")
      drive.tap("CollectButton")
    elseif not tutorial.IsShowing and drive.pressable("CloseButton") and drive.inputBack() then
      drive.tap("CloseButton")
      drive.wait(0.5)
    else
      drive.wait(0.2)
    end
  end
  assert(not held(), "the lessons end")
  if drive.pressable("CollectButton") then drive.tap("CollectButton") end
  shot("home_after_lessons", 1)
end)

Tour.finish()
