-- A new player who skips the training: the first training battle offers its skip
-- button; pressing it settles the first run with the server, which grants its cups,
-- and the game goes straight to the normal home page, which never offers the training
-- again. Pictures of the skip button and of the home page after it.
drive.firstRun()

local pressable = drive.pressable
local level = drive.tutorialLevel
local function battle() return Native.Match3Controller.Instance() end

drive.waitFor(function() return pressable("AgreeButton") or battle() ~= nil end, 20)
if pressable("AgreeButton") then drive.tap("AgreeButton") end
drive.waitFor(function() return battle() ~= nil end, 30)
assert(level() == 1, "a new player starts with the first training battle")
-- The welcome is read first; then the player's move comes, and the skip is pressed.
drive.waitFor(function() return pressable("ContinueButton") end, 30)
drive.tap("ContinueButton")
drive.waitFor(function() return pressable("SkipTutorial") and Native.NetService.Instance():IsSelfTurn() end, 60)
drive.screenshot("tutorial_skip_offered.png")
drive.tap("SkipTutorial")
drive.waitFor(drive.homeUp, 40)
assert(level() == 3, "the skip ends the first run")
-- The first run's 60 cups reach the cup road's first reward: its lesson comes next.
drive.waitFor(function() return Native.TutorialManager.Instance().IsShowing end, 15)
assert(not Native.engine.SceneObject.Find("UITutorialMainPageView"), "no training page after a skip")
local team = Native.HttpService.Instance().LoginResult.team
assert(team and team.g_cup == 60, "the skip's settlement granted the first run's cups: "
  .. tostring(team and team.g_cup))
drive.screenshot("tutorial_skip_home.png")
