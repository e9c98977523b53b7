-- The player's holdings and the battle sign-up.
local account = require("account")

local MatchService = {}

local NOT_OWNED = 4102

function MatchService.getMatchInitInfo(req)
  return account.initInfo(req.account)
end

local rules = require("rules")

local function ownsPerks(doc, ids)
  if type(ids) ~= "table" then return false end
  for _, id in ipairs(ids) do
    if math.type(id) ~= "integer" or not account.ownsPerk(doc, id) then return false end
  end
  return true
end

--- Sign-up: the player's side of the start record and the battle's rules. The server
--- puts the player in the queue of the battle rooms and answers the link's address
--- in `url`, in place of these two.
function MatchService.applyMatch(req)
  local doc, body = req.account, req.body
  local perks = body.itemList or json.array()
  if not account.ownsHero(doc, body.cardId) then return nil, NOT_OWNED, "hero not owned" end
  if not ownsPerks(doc, perks) then return nil, NOT_OWNED, "perk not owned" end
  local battle = rules.battle
  return {
    url = "",
    signup = {
      nickName = doc.nickName,
      icon = "",
      countryCode = doc.countryCode or "",
      cup = doc.cup,
      maxCup = doc.maxCup,
      cardId = body.cardId,
      charge = battle.charge,
      perks = perks,
    },
    rules = { rounds = battle.rounds, time = battle.time, step = battle.stepNum, colorNum = battle.colorNum },
  }
end

local goods = require("goods")

--- Buys goods for coins: so far the packs of perks (kinds 11 and 12).
function MatchService.buyGoods(req)
  local body = req.body
  return goods.buyPack(req.account, body.type, body.id)
end

--- The free pack of perks (kind 50), once an account.
function MatchService.buyFreeGoods(req)
  local body = req.body
  if body.type ~= goods.FREE_ITEMS then return nil, goods.NO_SUCH_GOODS, "no such goods" end
  return goods.buyFree(req.account, body.id)
end

function MatchService.cancelMatch()
  return {}
end

return MatchService
