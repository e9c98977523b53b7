-- The activities of the second generation: their list, one by its kind, and the claim
-- of one's reward. Each kind answers through its own table row.
local goods = require("goods")
local richman = require("richman")
local lottery = require("lottery")
local grandtotal = require("grandtotal")
local activities = require("activities")

local ActivityV2Service = {}

-- The kinds whose reward is claimed here; the others only show.
local CLAIMS = {
  [richman.AID] = richman.claim,
  [grandtotal.AID] = function(doc, now, body) return grandtotal.claim(doc, now, body.index) end,
}

function ActivityV2Service.findActivityList(req)
  return activities.entries(req)
end

function ActivityV2Service.findActivity(req)
  local entry = activities.entry(req, req.body.aid)
  if not entry then return nil, goods.NO_SUCH_GOODS, "no such activity" end
  return entry
end

function ActivityV2Service.receiveReward(req)
  local claim = CLAIMS[req.body.aid]
  if not claim then return nil, goods.NO_SUCH_GOODS, "no such activity" end
  return claim(req.account, req.now, req.body)
end

--- The lottery's scratch card: `id` the running week's entry, `bigWinId` the exchange.
function ActivityV2Service.receiveBigWinReward(req)
  local body = req.body
  if body.aid ~= lottery.AID then return nil, goods.NO_SUCH_GOODS, "no such activity" end
  return lottery.scratch(req.account, req.now, body.id, body.bigWinId)
end

return ActivityV2Service
