-- The season pass: its levels and the player's progress, the claim of one level's
-- prize on either track, and the premium track's unlock for coins.
local season = require("season")

local SeasonPassService = {}

function SeasonPassService.getSeasonInfo(req)
  return season.passInfo(req.account, req.now)
end

function SeasonPassService.receiveReward(req)
  return season.claim(req.account, req.now, req.body.level, req.body.isVIP == true)
end

function SeasonPassService.unlockLevel(req)
  return season.unlock(req.account, req.now)
end

return SeasonPassService
