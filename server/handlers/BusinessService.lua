-- Rewards the player claims: the prizes of the cup road, one step at a time, and the
-- month card's daily prize; and what watched adverts earn: a spin, a hero card, the on-fire reward,
-- the stages of the advert ladder.
local goods = require("goods")
local shop = require("shop")
local spin = require("spin")
local adrewards = require("adrewards")
local cuproad = require("cuproad")

local BusinessService = {}

--- Claims the cup road's step at `cro` cups: reached by the best cups, not yet claimed.
function BusinessService.receiveNewHighLadderReward(req)
  local doc, cro = req.account, req.body.cro
  local prizes = math.type(cro) == "integer" and cuproad.prizes(cro) or nil
  if not prizes then return nil, goods.NO_SUCH_GOODS, "no such step" end
  if (doc.maxCup or 0) < cro then return nil, goods.NOT_REACHED, "step not reached" end
  if cuproad.claimed(doc, cro) then return nil, goods.ALREADY_CLAIMED, "already claimed" end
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

-- What a watched advert of each kind offers: 2 the card page's cards of the day (none
-- once today's was taken), 38 the on-fire advert's reward.
local OFFERS = {
  [2] = function(req) return adrewards.cardOffer(req.account, req.now).items end,
  [38] = function(req) return adrewards.fireOffer(req.account, req.now).rewardList end,
}

--- The rewards a watched advert of kind `type` offers.
function BusinessService.getReward(req)
  local offer = OFFERS[req.body.type]
  if not offer then return nil, goods.NO_SUCH_GOODS, "no such advert reward" end
  return { items = offer(req) }
end

--- The advert stage ladder.
function BusinessService.getStageReward(req)
  return adrewards.stageLadder(req.account, req.now)
end

--- Claims the next stage of the advert stage ladder (`index` from 0).
function BusinessService.receiveStageReward(req)
  return adrewards.claimStage(req.account, req.now, req.body.index)
end

--- Claims a reward of kind `type`; an unknown kind grants nothing.
function BusinessService.receiveReward(req)
  local claim = CLAIMS[req.body.type]
  if not claim then return nil, goods.NO_SUCH_GOODS, "no such reward" end
  return claim(req)
end

return BusinessService
