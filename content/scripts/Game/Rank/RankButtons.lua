-- The home page's contest buttons: each time the home page shows, the running
-- activities are read once and the time rank's and the tournament's buttons take their
-- records; a contest that does not run for the player hides its button (the time rank
-- runs from its cups on; the tournament from its cups, while a window of the day runs).
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local RankButtons = {}

local COLUMN = "ContestColumn/"

local function bestCups()
  local login = Native.HttpService.Instance().LoginResult
  return login and login.team and login.team.max_cup or 0
end

--- Whether the tournament record has a window running now.
local function tournamentRuns(record)
  local now = Native.LurvikTools.Instance():GetTimeStamp(false)
  for _, mode in ipairs(Server.Elements(record.activityInfo and record.activityInfo.tournamentList)) do
    if now >= mode.startTime and now < mode.endTime then return true end
  end
  return false
end

-- Each button: its name, its activity kind, and whether its record lets it show.
local BUTTONS = {
  { name = Native.Defines.NameVal.Button_TimeRank, kind = Native.ActivityType.TimeLimitedRank,
    shows = function() return bestCups() >= Native.Defines.Val.TimeRankUnlockCup end },
  { name = Native.Defines.NameVal.Button_AdvanceRank, kind = Native.ActivityType.Tournament,
    shows = function(record)
      local TournamentHall = require("Game/Rank/TournamentHall")
      return bestCups() >= TournamentHall.UNLOCK_CUPS and tournamentRuns(record)
    end },
}


function RankButtons.Init(page)
  Server.Quiet("/MatchActivityService/getActivityInfo", function(answer)
    if not Server.Alive(page.gameObject) then return end
    local records = {}
    for _, record in ipairs(answer.activityList or {}) do records[record.activityId] = record end
    for _, entry in ipairs(BUTTONS) do
      local object, record = HomeUI.Find(page, COLUMN .. entry.name), records[entry.kind]
      local button = object and object:GetComponentOfType("UITimeRankButton")
      if button and record and entry.shows(record) then
        button:Init(record)
      elseif object then
        object:SetActive(false)
      end
    end
  end)
end

return RankButtons
