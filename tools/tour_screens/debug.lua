-- luacheck: globals drive Tour
-- The debug menu as a tester's build shows it, and each of its panels: the speed and
-- log overlay, the server switch, the advert pacing scene, the drop motion, the request
-- load test, the small test components; the battle test scene with its robot level
-- panel, its quick end and the result it leads to.
Tour.area = "debug"
local shot, open, stop = Tour.shot, Tour.open, Tour.stop

drive.home()
-- The patch test's routines write their lines as errors, for a tester to see at any level.
local settings = Native.DebugDatas()
settings.IsDebug = true
Native.DebugEntry.OpenIfEnabled(settings)
local function find(name) return Tour.find(name) end

--- The menu opened by its toggle, then the panel behind `button`, whose root is `root`.
local function panel(button, root)
  if not drive.pressable(button) then open("Toggle", function() return drive.pressable(button) end) end
  open(button, root)
end

--- Closes the panel `root` by its own button.
local function close(button, root)
  drive.tap(button)
  Tour.waitFor(function() return find(root) == nil end, 5)
end

stop("menu", function()
  open("Toggle")
  shot("menu")
end, true)

stop("speed", function()
  panel("Speed", "Apply")
  shot("speed")
  drive.tap("Apply")
end, true)

stop("server", function()
  panel("Server", "TestManualServer")
  shot("server")
  close("Ok", "TestManualServer")
end, true)

stop("ad_pacing", function()
  panel("AdPacing", "TestInterScene")
  drive.tap("AddCrown")
  for _ = 1, 5 do drive.tap("PlayInter") end
  shot("ad_pacing")
  close("Close", "TestInterScene")
end, true)

stop("drop_motion", function()
  panel("DropMotion", "TestSpeed")
  drive.tap("StartMoving")
  shot("drop_motion", 0.6)
  close("Close", "TestSpeed")
end, true)

stop("load_test", function()
  panel("LoadTest", "TestEncryptionHttp")
  shot("load_test", 2)
  close("Close", "TestEncryptionHttp")
end, true)

stop("small_tests", function()
  panel("SmallTests", "TestComponents")
  drive.tap("Shake")
  shot("small_tests", 0.2)
  close("Close", "TestComponents")
end, true)

stop("battle_test", function()
  panel("BattleTest", function() return drive.battleState() == "CheckInputState" end)
  shot("battle_test")
  open("RobotLevel", "GameDebugSetting")
  shot("robot_level")
  drive.tap("Apply")
  open("EndBattle", "TestGameOver")
  shot("end_battle")
  drive.tap("Check")
  Tour.waitFor(function() return drive.pressable("Ok") end, 60)
  shot("result", 1.5)
end)

Tour.finish()
