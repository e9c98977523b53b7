-- luacheck: read globals DataPath
-- A cold start: the privacy panel asks first, agreeing hides it, and the start-up
-- runs the updater and then the game script, which keeps both configurations.
drive.agree(2)
drive.wait(0.2)
assert(not drive.pressable("AgreeButton"), "the privacy panel closes on agree")

drive.waitFor(function()
  local launcher = package.loaded["Game/Launcher"]
  return launcher ~= nil and launcher.started
end, 3)
local launcher = package.loaded["Game/Launcher"]
assert(launcher.appConfig.resource_version == "1.0.0", "the game script gets the app configuration")
assert(launcher.serverConfig.server ~= nil, "and the updater's server configuration")
-- The server offers the version this build is: no update prompt.
assert(launcher.serverConfig.app_version == "1.0.0", "the server says which app version it offers")
assert(not drive.pressable("LaterButton"), "no update prompt for the version on offer")

-- The run's log file: what the start wrote reaches it within the saver's pass, scrambled
-- on disk and readable once decoded.
local saver = Native.SceneObject.Find("PLLogSaver"):GetComponentOfType("PLLogSaver")
local logFile = DataPath .. "/pllogs/" .. saver:FileName() .. ".txt"
local function logged(text)
  return Native.PLDataSaver.Decode(Native.LuaFile.ReadContent(logFile)):find(text, 1, true) ~= nil
end
-- The saver's pass runs on the wall clock (once a second) while a driven start runs on
-- steps, often many times faster: the bound is generous in game time.
drive.waitFor(function() return logged("\nPLLog\nMainLoadingController Start\n") end, 300)
assert(not Native.LuaFile.ReadContent(logFile):find("MainLoadingController", 1, true), "scrambled on disk")
