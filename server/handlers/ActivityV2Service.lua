-- The activities of the second generation: their list, one by its kind, and the claim
-- of one's reward. Each kind answers through its own table row.
local goods = require("goods")
local richman = require("richman")
local supersale = require("supersale")
local lottery = require("lottery")
local grandtotal = require("grandtotal")

local ActivityV2Service = {}

local KINDS = {
  [richman.AID] = { entry = richman.entry, claim = richman.claim },
  [supersale.AID] = { entry = supersale.entry },
  [lottery.AID] = { entry = lottery.entry },
  [grandtotal.AID] = { entry = grandtotal.entry,
    claim = function(doc, now, body) return grandtotal.claim(doc, now, body.index) end },
}
local LISTED = { richman.AID, supersale.AID, lottery.AID, grandtotal.AID }

function ActivityV2Service.findActivityList(req)
  local items = json.array()
  for _, aid in ipairs(LISTED) do items[#items + 1] = KINDS[aid].entry(req.account, req.now) end
  return { items = items }
end

function ActivityV2Service.findActivity(req)
  local kind = KINDS[req.body.aid]
  if not kind then return nil, goods.NO_SUCH_GOODS, "no such activity" end
  return kind.entry(req.account, req.now)
end

function ActivityV2Service.receiveReward(req)
  local kind = KINDS[req.body.aid]
  if not kind or not kind.claim then return nil, goods.NO_SUCH_GOODS, "no such activity" end
  return kind.claim(req.account, req.now, req.body)
end

--- The lottery's scratch card: `id` the running week's entry, `bigWinId` the exchange.
function ActivityV2Service.receiveBigWinReward(req)
  local body = req.body
  if body.aid ~= lottery.AID then return nil, goods.NO_SUCH_GOODS, "no such activity" end
  return lottery.scratch(req.account, req.now, body.id, body.bigWinId)
end

return ActivityV2Service
