-- The debug entry, switched on as a tester's build does: its menu opens the speed and
-- log-level overlay, the server panel, the interstitial pacing scene and the patch
-- test on the home page, and in a battle the robot level panel and the quick end,
-- which ends the battle with the typed scores. A picture of each panel.
drive.home()
drive.expectMissingBattleArt()
-- The patch test's routines write their lines as errors, for a tester to see at any level.
for _, line in ipairs({ "HotfixTestUsage2", "HotfixTestUsage2 finish", "IETestCoroutine1", "IETestCoroutine1 finish",
  "IETestCoroutine2", "IETestCoroutine2 finish" }) do
  drive.expectError(line)
end

local settings = Native.DebugDatas()
assert(Native.DebugEntry.OpenIfEnabled(settings) == nil, "the release settings leave the entry off")
settings.IsDebug = true
assert(Native.DebugEntry.OpenIfEnabled(settings) ~= nil, "a tester's settings open it")
local function find(name) return Native.engine.SceneObject.Find(name) end

drive.tap("Toggle")
drive.wait(0.3)
drive.screenshot("debug_menu.png")

-- Speed and log level: 3 is taken, then put back to 1.
drive.tap("Speed")
drive.waitFor(function() return drive.where("Apply") ~= nil end, 5)
local overlay = find("DebugMenu"):GetComponentOfType("TestSpeedPresenter")
overlay._inputField:SetText("3")
drive.screenshot("debug_speed.png")
drive.tap("Apply")
assert(Native.engine.Time.TimeScale() == 3, "the typed speed is the game's")
drive.tap("Speed")
overlay._inputField:SetText("1")
drive.tap("Apply")
assert(Native.engine.Time.TimeScale() == 1)

-- The server panel shows the door server the client uses; OK closes it.
drive.tap("Server")
drive.waitFor(function() return find("TestManualServer") ~= nil end, 5)
local server = find("TestManualServer"):GetComponentOfType("TestServerEditView")
assert(server._newDoorServerUrl:Text() == Native.TestServerEditView.GetDoorServer())
drive.wait(0.3)
drive.screenshot("debug_server.png")
drive.tap("Ok")
drive.waitFor(function() return find("TestManualServer") == nil end, 5)

-- The pacing scene: from 1700 cups four requests pass and the fifth plays an advert.
drive.tap("AdPacing")
drive.waitFor(function() return find("TestInterScene") ~= nil end, 5)
drive.tap("AddCrown")
for _ = 1, 4 do drive.tap("PlayInter") end
assert(not find("TestInterScene"):GetTransform():Find("Movie"):GetSceneObject():ActiveSelf())
drive.tap("PlayInter")
assert(find("TestInterScene"):GetTransform():Find("Movie"):GetSceneObject():ActiveSelf(), "the fifth plays")
drive.screenshot("debug_ad_pacing.png")
drive.tap("Close")
drive.waitFor(function() return find("TestInterScene") == nil end, 5)

-- The patch test runs its routines and calls back.
drive.tap("PatchTest")
drive.waitFor(function() return drive.logged("the patch test finished") end, 10)

-- In a battle: the robot's level, then the quick end with 100 to 50.
local controller = drive.openBattle({ seed = 3 })
drive.tap("RobotLevel")
drive.waitFor(function() return find("GameDebugSetting") ~= nil end, 5)
local panel = find("GameDebugSetting"):GetComponentOfType("GameDebugSetting")
panel._inputField:SetText("3")
drive.screenshot("debug_robot_level.png")
drive.tap("Apply")
assert(controller.LevelPresenter.RobotDetect.RobotLevel == 3, "the robot plays at the typed level")
drive.tap("EndBattle")
drive.waitFor(function() return find("TestGameOver") ~= nil end, 5)
drive.wait(0.3)
drive.screenshot("debug_end_battle.png")
drive.tap("Check")
drive.waitFor(function() return drive.battleState() == "" or drive.where("Ok") ~= nil end, 30)
assert(Native.BattleInfo.UserInfo == nil or Native.BattleInfo.UserInfo.Score == 100, "the typed score stands")
drive.waitFor(function() return drive.where("Ok") ~= nil end, 30)
drive.wait(1.5)
drive.screenshot("debug_result.png")
