-- The gift offers: the login's rules and running offers, the offer a rule makes, and
-- the claim of a stage gift's free stage.
local gifts = require("gifts")
local offers = require("offers")

local GiftBagService = {}

--- The login gift result: the player's running offers and the rules that make new ones.
function GiftBagService.loginGift(req)
  return gifts.loginGift(req.account, req.now)
end

--- Makes the offer of the gift rule `giftId` and answers it.
function GiftBagService.createGift(req)
  local offer, code, why = gifts.create(req.account, req.body.giftId, req.now)
  if not offer then return nil, code, why end
  return { gift = offer }
end

--- The player's running offers, the first of them as the bag's offer.
function GiftBagService.getUserGiftBag(req)
  local running = gifts.running(req.account, req.now)
  return { gift = running[1] }
end

--- Claims a free stage of a stage gift (`giftId`, the stage's pack); the stages before
--- it must be taken.
function GiftBagService.receiveMultiGift(req)
  return offers.claimFree(req.account, req.body.giftId)
end

return GiftBagService
