-- The super sale: a weekly activity of the second generation that raises the coin
-- offers by a share. It runs the whole week; its entry carries the share as JSON text.
local weekly = require("weekly")

local supersale = {}

supersale.AID = 19
supersale.SHARE = 30 -- percent more coins in every coin offer

--- The activity's entry as the activity cache keeps it.
function supersale.entry(_, now)
  local index = weekly.index(now)
  local startTime = weekly.start(index)
  return { startTime = startTime, endTime = startTime + weekly.LENGTH, showTime = 0, aid = supersale.AID,
    id = index, data = json.encode({ claim = supersale.SHARE }) }
end

return supersale
