-- The content update of a start. Run alone, the server offers the pack the client
-- ships: nothing to update, and the game goes on. tests/content_update/update_test.sh
-- runs it again on offered packs, naming the case in ZIN_UPDATE_CASE:
--   changed  one script differs (Game/Launcher notes the update): the card asks, the
--            bar shows the download of that one file, and the new script runs
--   kept     the next start on the same data folder: nothing to fetch, the new script runs
--   declined the card's Not now: nothing is fetched and the script the client had runs
--   broken   the changed file is cut off or altered: the download fails, says so, and
--            the content the client had runs (again on the next start)
local case = os.getenv("ZIN_UPDATE_CASE") or "none"
local NOTE = "delivered by a content update"

local function update() return package.loaded["Update/ContentUpdate"] end
local function launcher()
  local module = package.loaded["Game/Launcher"]
  return module ~= nil and module.started and module or nil
end
--- The launch screen's progress line.
local function progressLine()
  local object = Native.SceneObject.Find("MainLoadingController")
  local panel = object and object:GetComponentOfType("MainLoadingController")._progressPanel
  local line = panel and panel:GetTransform():Find("Text")
  return line and line:GetSceneObject():GetComponentOfType("UiText"):Text() or ""
end

if case == "broken" then drive.allowErrors("ContentManager the download failed") end
-- The first start asks for the privacy terms, which do not hold the start up.
drive.waitFor(function() return update() ~= nil end, 30)
-- Even this small update asks first, so that the card is seen.
if case == "changed" or case == "declined" then update().askAboveBytes = 0 end
drive.waitFor(function()
  return drive.pressable("AgreeButton") or drive.pressable("DownloadButton") or update().outcome ~= nil
end, 30)
if drive.pressable("AgreeButton") then drive.tap("AgreeButton") end

if case == "changed" then
  drive.waitFor(function() return drive.pressable("DownloadButton") end, 30)
  local message = drive.text("Message") or ""
  assert(message:find("%d+ B") or message:find("%d+ KB"), "the card names the update's size: " .. message)
  drive.screenshot("content_update_ask.png")
  drive.tap("DownloadButton")
  drive.waitFor(function() return progressLine():find("%%") ~= nil or update().outcome ~= nil end, 30)
elseif case == "declined" then
  drive.waitFor(function() return drive.pressable("NotNowButton") end, 30)
  drive.tap("NotNowButton")
end

drive.waitFor(function() return update().outcome ~= nil end, 60)
local outcome = update().outcome
local expected = ({ none = "none", changed = "installed", kept = "none", declined = "declined",
  broken = "failed" })[case]
assert(outcome == expected, ("%s: the update ended %s, not %s"):format(case, tostring(outcome), expected))
if case ~= "none" and case ~= "kept" then drive.screenshot("content_update_" .. case .. ".png") end
if case == "changed" then
  local keys = update().keys
  assert(#keys == 1 and keys[1] == "Game/Launcher.txt", "only the changed script is downloaded: "
    .. table.concat(keys, ", "))
  assert(update().bytes > 0, "its size was counted")
  assert(#update().shown > 0, "the bar showed the download going")
end

drive.waitFor(launcher, 60)
local note = launcher().contentNote
if case == "changed" or case == "kept" then
  assert(note == NOTE, "the downloaded script runs: " .. tostring(note))
else
  assert(note == nil, "the script the client had runs, not one that did not download")
end
