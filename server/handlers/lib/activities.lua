-- The running activities of both generations, as their list requests and the login
-- sync answer them: the first generation's records by kind (the win streak, the ladder
-- event, the tournament, the time rank, the card-select deal, the on-fire deal, the
-- returning player's pack, the league and the piggy bank), and the second generation's entries by aid (the rich man,
-- the super sale, the lottery and the grand total).
local streak = require("streak")
local climb = require("climb")
local contests = require("contests")
local offers = require("offers")
local cuproad = require("cuproad")
local season = require("season")
local richman = require("richman")
local supersale = require("supersale")
local lottery = require("lottery")
local grandtotal = require("grandtotal")
local piggy = require("piggy")

local activities = {}

--- The league's record: the league and the version of its road, for the running season.
local function leagueRecord(now)
  local startTime, endTime = season.bounds(season.index(now))
  return {
    activityId = cuproad.LEAGUE_ACTIVITY, beginTime = startTime, endTime = endTime,
    activityInfo = { leagueNum = cuproad.LEAGUE, seasonConfigVersion = cuproad.VERSION, startTime = startTime,
      endTime = endTime },
  }
end

-- The record of each first-generation kind; nil while it does not run for the player.
-- `alone`: the record is asked for by itself, not as part of a list.
local RECORDS = {
  [streak.ACTIVITY] = function(req) return streak.record(req.account, req.now) end,
  [climb.ACTIVITY] = function(req) return climb.record(req.account, req.now) end,
  [contests.TOURNAMENT] = function(req) return contests.tournamentRecord(req.account, req.uid, req.now) end,
  [contests.TIME_RANK] = function(req, alone) return contests.timeRankRecord(req.account, req.uid, req.now, alone) end,
  [offers.CARD_SELECT_ACTIVITY] = function(req) return offers.cardSelectActivity(req.account, req.now) end,
  [offers.ON_FIRE_ACTIVITY] = function(req) return offers.onFireActivity(req.account, req.now) end,
  [offers.RETURN_USER_ACTIVITY] = function(req) return offers.returnUserActivity(req.account, req.now) end,
  [cuproad.LEAGUE_ACTIVITY] = function(req) return leagueRecord(req.now) end,
  [piggy.ACTIVITY] = function(req) return piggy.record(req.account, req.now) end,
}
local ORDER = { streak.ACTIVITY, climb.ACTIVITY, contests.TOURNAMENT, contests.TIME_RANK,
  offers.CARD_SELECT_ACTIVITY, offers.ON_FIRE_ACTIVITY, offers.RETURN_USER_ACTIVITY, cuproad.LEAGUE_ACTIVITY,
  piggy.ACTIVITY }

--- The first-generation record of `kind`, or nil when it does not run for the player.
function activities.record(req, kind)
  local make = RECORDS[kind]
  return make and make(req, true)
end

--- Every running first-generation activity of the player: {activityList = [...]}.
function activities.list(req)
  local list = json.array()
  for _, kind in ipairs(ORDER) do
    local record = RECORDS[kind](req)
    if record then list[#list + 1] = record end
  end
  return { activityList = list }
end

-- The entry of each second-generation kind.
local ENTRIES = {
  [richman.AID] = richman.entry,
  [supersale.AID] = supersale.entry,
  [lottery.AID] = lottery.entry,
  [grandtotal.AID] = grandtotal.entry,
}
local LISTED = { richman.AID, supersale.AID, lottery.AID, grandtotal.AID }

--- The second-generation entry of `aid`, or nil for a kind the server does not run.
function activities.entry(req, aid)
  local entry = ENTRIES[aid]
  return entry and entry(req.account, req.now)
end

--- Every second-generation entry: {items = [...]}.
function activities.entries(req)
  local items = json.array()
  for _, aid in ipairs(LISTED) do items[#items + 1] = ENTRIES[aid](req.account, req.now) end
  return { items = items }
end

return activities
