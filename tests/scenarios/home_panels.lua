-- The home page's small panels with the local server's data: the pop tip of the best
-- cups (and a popup closing it), and the daily mode's button, its countdown, red dot
-- and information window, and a refresh that finds the player below the mode's cups.
drive.home()
local http = Native.HttpService.Instance()
local info = http.InitInfo
local SceneObject = Native.engine.SceneObject
--- The object at `path` under the active object named `parent`, hidden or not.
local function object(parent, path)
  local root = SceneObject.Find(parent)
  local found = root and root:GetTransform():Find(path)
  return found and found:GetSceneObject()
end
local function textOf(parent, path) return object(parent, path):GetComponentOfType("UiText"):Text() end

-- The pop tip shows the best cups, then scales out and goes by itself.
local tipObject = object("UserBar", "CupTip")
assert(tipObject, "the player bar holds the pop tip")
drive.tap("Cups")
drive.wait(0.4)
assert(tipObject:ActiveSelf(), "pressing the cups pops the tip")
local tipText = textOf("UserBar", "CupTip/Background/Content/Label")
assert(tipText:find("0", 1, true), "with the best cups: " .. tipText)
drive.screenshot("home_pop_tip.png")
drive.waitFor(function() return not tipObject:ActiveSelf() end, 4)
-- A popup window opening hides a tip that is up, at once.
drive.tap("Cups")
drive.wait(0.4)
Native.SignalBus.OnHideCommonPopTip()
assert(not tipObject:ActiveSelf(), "a popup closes the tip")

-- The login's daily mode: running, one mode today, locked for a new player.
assert(info.modeStatus, "the daily mode runs")
assert(not info.modeUserStatus and info.modeLimit == 60, "it waits for 60 best cups")
local daily = object("HomePage", "DailyMode")
assert(daily and not daily:ActiveSelf(), "so its button is hidden")
local button = daily:GetComponentOfType("UIDailyModeBtn")

-- Unlocked, with 25 h 10 min to go: the button shows its countdown and a red dot.
local now = Native.LurvikTools.Instance():GetTimeStamp(false)
info.modeUserStatus = true
-- (20 s over, so the first tick still reads 10 minutes; the button adds its 30 s grace)
info.modeUpdateTime = now + (25 * 60 + 10) * 60000 + 20000 - 30000
Native.engine.Preferences.DeleteKey("DailyModeRedBtn")
button:CheckDailyMode()
drive.wait(0.2)
assert(daily:ActiveSelf(), "an unlocked mode shows its button")
local countdown = textOf("HomePage", "DailyMode/Countdown")
assert(countdown:find("25", 1, true) and countdown:find("10", 1, true),
  "the countdown reads 25 hours 10 minutes: " .. countdown)
local dot = object("HomePage", "DailyMode/InfoButton/RedPoint")
assert(dot:ActiveSelf(), "a new mode has its red dot")
drive.screenshot("home_daily_mode.png")

-- The information button: the dot goes for good and the window lists today's mode.
drive.tap("InfoButton")
drive.wait(0.5)
assert(not dot:ActiveSelf(), "looking at the mode clears the dot")
assert(Native.engine.Preferences.GetString("DailyModeRedBtn", "") == "0", "and remembers it")
local window
drive.waitFor(function()
  window = SceneObject.Find("DailyModleInfoView")
  return window ~= nil
end, 3)
local view = window:GetComponentOfType("UIMainDailModeInfoView")
assert(view._uIDailyModeInfoItems.Count == #info.modeList and #info.modeList > 0, "one row for each mode on offer")
drive.wait(0.3)
drive.screenshot("home_daily_info.png")
drive.tap("CloseButton")
drive.wait(0.3)
assert(SceneObject.Find("DailyModleInfoView") == nil, "closing destroys the window")

-- The period runs out: the button hides and asks the server, whose answer (a new player
-- still below the cups) keeps it hidden and brings the red dot back for the next mode.
info.modeUpdateTime = now - 60000
button:CheckDailyMode()
drive.waitFor(function() return not daily:ActiveSelf() end, 3)
drive.waitFor(function() return not Native.engine.Preferences.HasKey("DailyModeRedBtn") end, 5)
assert(not info.modeUserStatus, "the server's answer keeps the mode locked")
assert(info.modeUpdateTime > now, "with the end of the new period")
assert(not daily:ActiveSelf(), "and the button hidden")
