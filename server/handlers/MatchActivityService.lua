-- The running activities of the match side: the list the home page reads, one of them
-- by its kind, the win streak's claim and unlock, the tournament's entry, place prize and
-- likes, and redeem codes.
local streak = require("streak")
local contests = require("contests")
local redeem = require("redeem")
local activities = require("activities")

local MatchActivityService = {}

local NOT_RUNNING = 4127 -- the activity asked for does not run for the player

--- Every running activity of the player.
function MatchActivityService.getActivityInfo(req)
  return activities.list(req)
end

--- One running activity by its kind (`activityId`).
function MatchActivityService.getAssignActivityInfo(req)
  local record = activities.record(req, req.body.activityId)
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
