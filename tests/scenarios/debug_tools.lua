-- The debug entry, switched on as a tester's build does: its menu opens the speed and
-- log-level overlay, the server panel, the interstitial pacing scene, the patch test,
-- the drop-motion scene, the request load test (all of its requests answered) and the
-- small test components on the home page; the battle test boots a robot battle, where
-- the robot level panel and the quick end, which ends the battle with the typed scores,
-- do their work. A picture of each panel.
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
drive.waitFor(function() return drive.logged("the patch test finished") > 0 end, 10)

-- The drop motion: both balls run their paths; the first, redirected in flight, keeps its speed.
drive.tap("DropMotion")
drive.waitFor(function() return find("TestSpeed") ~= nil end, 5)
local balls = find("TestSpeed"):GetComponentOfType("TestSpeed")
drive.tap("StartMoving")
drive.wait(0.6)
drive.screenshot("debug_drop_motion.png")
local speed = balls.DropMovers[0].CurSpeed
assert(speed > 0, "the balls speed up")
drive.tap("ChangeMoving")
assert(balls.DropMovers[0].StartSpeed >= speed, "a redirected ball keeps its speed")
drive.waitFor(function() return drive.logged("Ball0 drop change complete") > 0 end, 10)
drive.waitFor(function() return drive.logged("Ball1 drop complete") > 0 end, 10)
drive.tap("Close")
drive.waitFor(function() return find("TestSpeed") == nil end, 5)

-- The load test: ten thousand enciphered requests to the local server, every one answered.
drive.tap("LoadTest")
drive.waitFor(function() return find("TestEncryptionHttp") ~= nil end, 5)
local load = find("TestEncryptionHttp"):GetComponentOfType("TestEncryptionHttp")
drive.waitFor(function() return load:SuccessCount() + load:FailCount() == 10000 end, 600)
assert(load:FailCount() == 0, "every request succeeded, not " .. load:SuccessCount())
drive.wait(0.3)
drive.screenshot("debug_load_test.png")
drive.tap("Close")
drive.waitFor(function() return find("TestEncryptionHttp") == nil end, 5)

-- The small tests: typed text reaches the log once it is sent with Enter (an edit that
-- ends otherwise logs nothing), and the box shakes.
drive.expectError("typed for the test")
drive.tap("SmallTests")
drive.waitFor(function() return find("TestComponents") ~= nil end, 5)
local field = find("InputTest"):GetComponentOfType("TestInputField")._inputField
assert(field:IsFocused(), "the field takes the keyboard at once")
field:SetText("left unsent")
field:DeactivateInputField()
assert(drive.logged("left unsent") == 0, "an edit that is not sent is not logged")
field:ActivateInputField()
field:SetText("typed for the test")
field.onSubmit(field:Text()) -- as Enter sends it
assert(drive.logged("typed for the test") > 0)
local box = find("ShakeBox"):GetTransform()
local before = box:Position()
drive.tap("Shake")
drive.wait(0.2)
local during = box:Position()
assert(during.x ~= before.x or during.y ~= before.y, "the box shakes")
drive.screenshot("debug_small_tests.png")
drive.wait(1)
local after = box:Position()
assert(after.x == before.x and after.y == before.y, "the shake ends where it began")
drive.tap("Close")
drive.waitFor(function() return find("TestComponents") == nil end, 5)

-- The battle test: its scene boots the battle with a robot battle's start record.
drive.tap("BattleTest")
drive.waitFor(function() return drive.battleState() == "CheckInputState" end, 30)
local controller = Native.Match3Controller.Instance()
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
