-- The season road's version check: the league's record names the league and the
-- version of its road; when the road held for that league is older (or none is held),
-- the configuration manager fetches it (from the login-sync document while the session
-- holds one, else from the server), keeps it as the league's file and records the
-- version. The road's rows themselves reach the game with the login-sync document.
local SeasonRoad = { checked = nil }

local function leagueRecord(all)
  local list = all and all.activityList
  if type(list) ~= "table" then
    local copy = {}
    for i = 0, (list and list.Count or 0) - 1 do copy[#copy + 1] = list[i] end
    list = copy
  end
  for _, record in ipairs(list) do
    if record.activityId == Native.ActivityType.League and record.activityInfo then return record end
  end
  return nil
end

--- Fetches the league's road when its version is newer than the one held; `onDone(ok)`
--- hears whether the held road is now that version (false also without a league).
function SeasonRoad.Check(onDone)
  onDone = onDone or function() end
  local http = Native.HttpService.Instance()
  http:RequestAllActivityInfo(function(all)
    local record = leagueRecord(all)
    if not record then
      SeasonRoad.checked = false
      return onDone(false)
    end
    -- The league numbers come with its record; the ladder's prize rule reads them.
    Native.ActivityManager.Instance():UpdateActivityInfo(record)
    local info = record.activityInfo
    local league, version = info.leagueNum or 0, info.seasonConfigVersion or 0
    Native.ConfigDataManager.Instance():FetchRemoteConfig(Native.DataConfigType.HighLadder, league, version,
      function()
        SeasonRoad.checked = true
        onDone(true)
      end,
      function()
        Native.PLDebug.LogWarning(("the season road of league %d, version %d, did not arrive"):format(league, version))
        SeasonRoad.checked = false
        onDone(false)
      end)
  end, function()
    SeasonRoad.checked = false
    onDone(false)
  end)
end

return SeasonRoad
