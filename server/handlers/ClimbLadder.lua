-- The ladder event: the player's state, the event's record, the ranking, a battle's
-- points and the claim of a step's prize.
local climb = require("climb")

local ClimbLadder = {}

function ClimbLadder.getClimbLadderInfo(req)
  return climb.userData(req.account, req.uid, req.now)
end

function ClimbLadder.getClimbLadderActivityInfo(req)
  return climb.record(req.account, req.now)
end

function ClimbLadder.getClimbLadderRank(req)
  return climb.rank(req.uid, req.account, req.now)
end

function ClimbLadder.matchLadder(req)
  return climb.addPoints(req.account, req.now, req.body.score)
end

function ClimbLadder.receiveReward(req)
  return climb.claim(req.account, req.now, req.body.level)
end

return ClimbLadder
