-- The running activities of the match side: the list the home page reads, and the
-- win streak's claim and unlock.
local streak = require("streak")

local MatchActivityService = {}

--- Every running activity of the player.
function MatchActivityService.getActivityInfo(req)
  return { activityList = json.array({ streak.record(req.account, req.now) }) }
end

function MatchActivityService.receiveWinsReward(req)
  return streak.claim(req.account, req.now)
end

function MatchActivityService.unlockWinsActivity(req)
  return streak.unlock(req.account, req.now)
end

return MatchActivityService
