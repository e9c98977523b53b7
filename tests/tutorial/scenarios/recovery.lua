-- A known account on a new data folder: run twice on one server, the second time with
-- the device's stored state gone but its device id kept. The first run skips the
-- training, which the server settles; the second finds the same account, does not
-- play the training again, and rebuilds the lessons' progress from the account.
-- luacheck: read globals DataPath
local seen = DataPath .. "/recovery-seen.txt"
local earlier = Native.LuaFile.IsExist(seen) and Native.LuaFile.ReadContent(seen) or nil

local level, battle, homeUp = drive.tutorialLevel, drive.battleController, drive.homeUp

drive.waitFor(function() return drive.pressable("AgreeButton") or battle() ~= nil or homeUp() end, 30)
if drive.pressable("AgreeButton") then drive.tap("AgreeButton") end

if not earlier then
  drive.firstRun()
  drive.waitFor(function() return battle() ~= nil end, 30)
  drive.waitFor(function() return drive.pressable("ContinueButton") end, 30)
  drive.tap("ContinueButton")
  drive.waitFor(function() return drive.pressable("SkipTutorial") and Native.NetService.Instance():IsSelfTurn() end, 60)
  drive.tap("SkipTutorial")
  drive.waitFor(homeUp, 40)
  assert(level() == 3, "the skip ends the first run")
  Native.LuaFile.WriteContent(seen, Native.HttpService.Instance().LoginResult.uid)
  return
end

drive.waitFor(homeUp, 40)
local login = package.loaded["Game/Login"].result
assert(login.uid == earlier and not login.isNew, "the same account: " .. earlier .. " then " .. login.uid)
assert(level() == 3, "the settled first run is not played again on a new data folder")
assert(not Native.engine.SceneObject.Find("UITutorialMainPageView"), "no training page")
assert(Native.engine.Preferences.HasKey("TutorialStateKey"), "the lessons' progress is kept again")
drive.screenshot("recovery_home.png")
