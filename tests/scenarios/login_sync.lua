-- The login-sync document the scripts hand over after the login: the session holds
-- it, its reads answer from it at once, the season road it carries is the one the cup
-- road shows, and the road's version check keeps the league's road current.
drive.home()
local http = Native.HttpService.Instance()
local document = http.LuaLoginSyncData
assert(document and document.data, "the session holds the login-sync document")
local server = drive.post("/UserService/loginSync")

local rows = Native.ConfigDataManager.Instance():HighLadder()
assert(rows.Count == #server.matchConfig.configs, "the season road is the server's")

-- A read the document stands in for answers before the call returns.
local ladder
http:RequestPapaLadderUserInfo(function(user) ladder = user end, function() error("no failure is due") end)
assert(ladder and ladder.integral == server.ClimbLadder.integral, "the ladder event's state comes from the document")

local SeasonRoad = require("Game/Config/SeasonRoad")
drive.waitFor(function() return SeasonRoad.checked ~= nil end, 10)
assert(SeasonRoad.checked, "the season road's version check passes")
local league
for _, record in ipairs(server.activityInfo.activityList) do
  if record.activityId == Native.ActivityType.League then league = record.activityInfo end
end
local prefs = Native.engine.Preferences
local VERSION_KEY, LEAGUE_KEY = "SeasonConfigVersionHighLadder", "SeasonIdVersionHighLadder"
assert(prefs.GetInt(VERSION_KEY, 0) == league.seasonConfigVersion, "the league's road is held at its version")
assert(prefs.GetInt(LEAGUE_KEY, 0) == league.leagueNum, "for its league")
assert(Native.ActivityManager.Instance():CurrentLeagueId() == league.leagueNum, "and the league is known")

-- The server's version is newer than the one held: the check fetches the road again.
prefs.SetInt(VERSION_KEY, league.seasonConfigVersion - 1)
local manager = Native.ConfigDataManager.Instance()
assert(manager:IsRemoteSeasonConfigUpdated(Native.DataConfigType.HighLadder, league.leagueNum,
  league.seasonConfigVersion), "an older road asks for the new one")
SeasonRoad.checked = nil
SeasonRoad.Check()
drive.waitFor(function() return SeasonRoad.checked ~= nil end, 10)
assert(SeasonRoad.checked and prefs.GetInt(VERSION_KEY, 0) == league.seasonConfigVersion,
  "the new version reaches the held road")
assert(not manager:IsRemoteSeasonConfigUpdated(Native.DataConfigType.HighLadder, league.leagueNum,
  league.seasonConfigVersion), "and then counts as current")

-- A document that is no JSON is refused with an error line; the session keeps the one it held.
local LoginSync = require("Game/Network/LoginSync")
drive.allowErrors("the login-sync document is unreadable")
assert(not LoginSync.Hand('{"initInfo":'), "a broken document is refused")
assert(http.LuaLoginSyncData == document and LoginSync.Held(), "and the held one stays")
