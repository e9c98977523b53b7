-- Rewards the player claims: the prizes of the cup road, one step at a time, and the
-- month card's daily prize; and what watched adverts earn: a spin, a hero card, the on-fire reward.
local goods = require("goods")
local shop = require("shop")
local spin = require("spin")
local adrewards = require("adrewards")

local BusinessService = {}

--- The prizes of the cup road's step at `cro` cups, from the ladder table's "item"
--- column ("cro:id,count|cro:id,count"); nil when no step lies there.
local function stepPrizes(cro)
  local prizes = json.array()
  for _, row in ipairs(tables["Configs/hight_ladder_config"] or tables.hight_ladder_config or {}) do
    for at, id, count in string.gmatch(row.item or "", "(%d+):(%d+),(%d+)") do
      if tonumber(at) == cro then prizes[#prizes + 1] = { id = tonumber(id), count = tonumber(count) } end
    end
  end
  return #prizes > 0 and prizes or nil
end

local function claimed(doc, cro)
  for _, at in ipairs(doc.ladderClaimed or {}) do
    if at == cro then return true end
  end
  return false
end

--- Claims the cup road's step at `cro` cups: reached by the best cups, not yet claimed.
function BusinessService.receiveNewHighLadderReward(req)
  local doc, cro = req.account, req.body.cro
  local prizes = math.type(cro) == "integer" and stepPrizes(cro) or nil
  if not prizes then return nil, goods.NO_SUCH_GOODS, "no such step" end
  if (doc.maxCup or 0) < cro then return nil, goods.NOT_REACHED, "step not reached" end
  if claimed(doc, cro) then return nil, goods.ALREADY_CLAIMED, "already claimed" end
  doc.ladderClaimed = doc.ladderClaimed or json.array()
  doc.ladderClaimed[#doc.ladderClaimed + 1] = cro
  return goods.grant(doc, prizes)
end

-- The claims by kind: 1 a watched advert's spin, 2 the card page's advert card (`index`
-- the picked card), 10 the month card's daily prize, 38 the on-fire advert's reward.
local CLAIMS = {
  [1] = function(req) return spin.claimAdSpin(req.account, req.now) end,
  [2] = function(req) return adrewards.claimCard(req.account, req.now, req.body.index) end,
  [10] = function(req) return shop.claimMonthCard(req.account, req.now) end,
  [38] = function(req) return adrewards.claimFire(req.account, req.now) end,
}

--- The offers that a watched advert can claim: today's cards and the on-fire reward.
function BusinessService.getAdRewardInfo(req)
  return { cards = adrewards.cardOffer(req.account, req.now), onfire = adrewards.fireOffer(req.account, req.now) }
end

--- Claims a reward of kind `type`; an unknown kind grants nothing.
function BusinessService.receiveReward(req)
  local claim = CLAIMS[req.body.type]
  if not claim then return nil, goods.NO_SUCH_GOODS, "no such reward" end
  return claim(req)
end

return BusinessService
