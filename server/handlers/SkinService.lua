-- Equipping a hero's skin: the player's own look (goods id 0) or a skin the player owns.
local account = require("account")

local SkinService = {}

local NOT_OWNED = 4102

--- Equips `skinId` on the owned card `cardId` and answers the card's record.
function SkinService.useSkin(req)
  local body = req.body
  local card = account.findCard(req.account, body.cardId)
  if not card then return nil, NOT_OWNED, "hero not owned" end
  local skinId = body.skinId
  if math.type(skinId) ~= "integer" then return nil, NOT_OWNED, "skin not owned" end
  if skinId ~= 0 and not account.ownsSkin(card, skinId) then return nil, NOT_OWNED, "skin not owned" end
  card.skinId = skinId
  return account.cardRecord(card)
end

return SkinService
