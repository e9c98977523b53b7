-- The end of a ladder season: the record of the season that ended for the player, and
-- its settlement (prizes granted, cups lowered to the reset line).
local season = require("season")

local SeasonResetService = {}

--- The ended season's record, or an empty answer while none waits.
function SeasonResetService.getPlayerSeason(req)
  return season.endRecord(req.account, req.now) or {}
end

function SeasonResetService.resetSeason(req)
  return season.reset(req.account, req.now)
end

return SeasonResetService
