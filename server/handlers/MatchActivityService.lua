-- The running activities of the match side: the list the home page reads, one of them
-- by its kind, the win streak's claim and unlock, the tournament's entry, place prize and
-- likes, the card-select deal, and redeem codes.
local streak = require("streak")
local climb = require("climb")
local contests = require("contests")
local offers = require("offers")
local redeem = require("redeem")

local MatchActivityService = {}

local NOT_RUNNING = 4127 -- the activity asked for does not run for the player

-- The record of each activity kind the server runs; nil while it does not run for the player.
local RECORDS = {
  [streak.ACTIVITY] = function(req) return streak.record(req.account, req.now) end,
  [climb.ACTIVITY] = function(req) return climb.record(req.account, req.now) end,
  [contests.TOURNAMENT] = function(req) return contests.tournamentRecord(req.account, req.uid, req.now) end,
  [contests.TIME_RANK] = function(req) return contests.timeRankRecord(req.account, req.uid, req.now) end,
  [offers.CARD_SELECT_ACTIVITY] = function(req) return offers.cardSelectActivity(req.account, req.now) end,
}
local ORDER = { streak.ACTIVITY, climb.ACTIVITY, contests.TOURNAMENT, contests.TIME_RANK, offers.CARD_SELECT_ACTIVITY }

--- Every running activity of the player.
function MatchActivityService.getActivityInfo(req)
  local list = json.array()
  for _, kind in ipairs(ORDER) do
    local record = RECORDS[kind](req)
    if record then list[#list + 1] = record end
  end
  return { activityList = list }
end

--- One running activity by its kind (`activityId`).
function MatchActivityService.getAssignActivityInfo(req)
  local make = RECORDS[req.body.activityId]
  local record = make and make(req)
  if not record then return nil, NOT_RUNNING, "the activity does not run" end
  return record
end

function MatchActivityService.receiveWinsReward(req)
  return streak.claim(req.account, req.now)
end

function MatchActivityService.unlockWinsActivity(req)
  return streak.unlock(req.account, req.now)
end

--- Joins the running tournament for its ticket; the answer is the tournament's record.
function MatchActivityService.joinAdvanceRank(req)
  return contests.join(req.account, req.uid, req.now)
end

--- The prize of the place the player's tournament bracket ended at (`rank`).
function MatchActivityService.receiveTournamentReward(req)
  return contests.claimPlace(req.account, req.now, req.body.rank)
end

function MatchActivityService.likeAdvanceRank(req)
  return contests.like(req.account, req.uid, req.now, req.body.likeUid)
end

--- Redeems a code (`redeemCode`) for its goods, once per player.
function MatchActivityService.redeemReward(req)
  return redeem.use(req.account, req.body.redeemCode)
end

return MatchActivityService
