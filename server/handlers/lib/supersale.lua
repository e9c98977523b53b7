-- The super sale: a weekly activity of the second generation that raises the coin
-- offers by a share. It runs the whole week; its entry carries the share as JSON text.
local weekly = require("weekly")

local supersale = {}

supersale.AID = 19
supersale.SHARE = 30 -- percent more coins in every coin offer
supersale.CUP_GATE = 350 -- the best cups a player needs to be in the sale

--- The activity's entry as the activity cache keeps it.
function supersale.entry(_, now)
  local index = weekly.index(now)
  local startTime = weekly.start(index)
  return { startTime = startTime, endTime = startTime + weekly.LENGTH, showTime = 0, aid = supersale.AID,
    id = index, data = json.encode({ claim = supersale.SHARE }) }
end

--- The share the sale adds to `doc`'s coin offers at `now`: the sale's while it runs
--- for a player past the cup gate, else 0.
function supersale.share(doc, now)
  local entry = supersale.entry(doc, now)
  local running = entry.startTime <= now and now < entry.endTime
  return (running and (doc.maxCup or 0) >= supersale.CUP_GATE) and supersale.SHARE or 0
end

--- `coins` with the share added, rounded down.
function supersale.boosted(coins, share)
  return coins + coins * share // 100
end

return supersale
