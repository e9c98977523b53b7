-- The player's holdings, the battle sign-up, the prize wheels and the daily mode.
local account = require("account")
local shop = require("shop")
local spin = require("spin")
local daily = require("daily")
local contests = require("contests")
local stickers = require("stickers")

local MatchService = {}

local NOT_OWNED = 4102
-- The battle kind of a friend battle, which the battle rooms pair with the agreed friend.
local FRIEND_BATTLE = 3
local TOURNAMENT_ROUND = contests.ROUND_BATTLE

function MatchService.getMatchInitInfo(req)
  return shop.initInfo(req.account, req.now)
end

--- The daily mode's state, for a client whose period ran out or whose cups reached it.
function MatchService.getSpecialUnlockInfo(req)
  return daily.state(req.account, req.now)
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
  -- A tournament round is fought against its bracket's opponent: the player joins no
  -- battle room, and the answer names no link (the robot's start record follows).
  if body.modelType == TOURNAMENT_ROUND then
    local round, refusal, message = contests.startRound(doc, req.now)
    if not round then return nil, refusal, message end
    return { url = "" }
  end
  account.startRest(doc, body.cardId, req.now)
  local battle = rules.battle
  return {
    url = "",
    signup = {
      nickName = doc.nickName,
      icon = "",
      countryCode = doc.city or doc.countryCode or "", -- the player's flag, as the profile and the rankings show it
      cup = doc.cup,
      maxCup = doc.maxCup,
      cardId = body.cardId,
      skinId = account.findCard(doc, body.cardId).skinId or 0, -- the skin the hero wears
      charge = battle.charge,
      perks = perks,
      friendBattle = body.modelType == FRIEND_BATTLE,
    },
    rules = { rounds = battle.rounds, time = battle.time, step = battle.stepNum, colorNum = battle.colorNum },
  }
end

local ranks = require("ranks")

--- A leaderboard: `type` "team" for teams, else players; a text `language` keeps the
--- players of that language (the regional board), null or none gives all of them.
function MatchService.getUserRankV2(req)
  local body = req.body
  local list
  if body.type == "team" then
    list = ranks.teams(req.uid, req.account)
  else
    list = ranks.players(req.uid, req.account, body.language, req.now)
  end
  return { rankList = list, updateTime = req.now }
end

local goods = require("goods")

--- The free pack of perks (kind 50), once an account.
function MatchService.buyFreeGoods(req)
  local body = req.body
  if body.type ~= goods.FREE_ITEMS then return nil, goods.NO_SUCH_GOODS, "no such goods" end
  return goods.buyFree(req.account, body.id)
end

-- Purchases by commodity type. Each seller checks the goods and its price and returns
-- what it grants as {goods id, amount} pairs plus the coins it costs, or nil, code, text.
local NO_SUCH_GOODS, TOO_FEW_COINS = 4101, 4103
local SKIN_GOODS = 16 -- the id table's type of a skin's goods row

local function tableRow(name, key, value)
  for _, row in ipairs(tables["Configs/" .. name] or {}) do
    if row[key] == value then return row end
  end
  return nil
end

--- Copies of a hero card for coins: `copies` of them at `priceCopies` times the card's price.
local function cardSeller(copies, priceCopies)
  return function(_, id)
    local row = tableRow("card_config", "id", id)
    if not row or row.price_type ~= rules.coinPriceType then return nil, NO_SUCH_GOODS, "no such card" end
    return { { id = id, count = copies } }, row.price * priceCopies
  end
end

--- A skin the card's owner buys with coins: its goods row's `param` is the price.
local function sellSkin(doc, id)
  local row = tableRow("id_config", "id", id)
  if not row or row.type ~= SKIN_GOODS then return nil, NO_SUCH_GOODS, "no such skin" end
  local skin = tableRow("skin_config", "skin_id", row.goods_id)
  local price = math.tointeger(tonumber(row.param))
  if not skin or skin.buy_type ~= rules.skinBuyType or not price then
    return nil, NO_SUCH_GOODS, "skin not for sale"
  end
  local card = account.findCard(doc, skin.card_id)
  if not card then return nil, NOT_OWNED, "hero not owned" end
  if account.ownsSkin(card, id) then return nil, NO_SUCH_GOODS, "skin already owned" end
  return { { id = id, count = 1, card = card } }, price
end

--- The end of an owned card's rest after a battle: the share of its price that the
--- rest still has to run, rounded up (as the client shows it).
local function sellRestEnd(doc, id, now)
  local card, row = account.findCard(doc, id), tableRow("card_config", "id", id)
  if not card or not row then return nil, NOT_OWNED, "hero not owned" end
  local left = ((card.lockTime or 0) + row.cooldown * 1000 - now) // 1000
  if row.cooldown <= 0 or left <= 0 then return nil, NO_SUCH_GOODS, "hero is not resting" end
  return { { id = id, count = 0, rest = true } }, math.ceil(left / row.cooldown * row.price)
end

local SELLERS = {
  [rules.commodity.SelectCard] = cardSeller(1, 1),
  [rules.commodity.Buy5] = cardSeller(5, 4),
  -- The free copy a rewarded advert earns; a fresh copy has no rest to run.
  [rules.commodity.Watch_video_card] = function(_, id)
    if not tableRow("card_config", "id", id) then return nil, NO_SUCH_GOODS, "no such card" end
    return { { id = id, count = 1, rest = true } }, 0
  end,
  [rules.commodity.REPLENISH] = sellRestEnd,
  [rules.commodity.SHOP_FIX_POSITION_SKIN] = sellSkin,
}

--- Grants one {id, count} pair and answers the player's new total of it.
local function grant(doc, item)
  if item.card then
    account.addSkin(item.card, item.id)
    return { id = item.id, count = 1 }
  end
  local card = account.addCard(doc, item.id, item.count)
  if item.rest then card.lockTime = 0 end
  return { id = card.id, count = card.count, lockTime = card.lockTime or 0 }
end


--- The shop's offers with the player's purchases of each.
function MatchService.getShopInfo(req)
  return shop.info(req.account, req.now)
end

local offers = require("offers")
local piggy = require("piggy")

-- Purchases that the shop answers itself: its offers and the perks box, and the
-- piggy bank, broken by its level's gift id.
local SHOP_BUYS = {
  [rules.commodity.Shop] = function(doc, id, now) return shop.buy(doc, id, now) end,
  [rules.commodity.Item_gift] = function(doc, id)
    if id ~= shop.PERKS_BOX then return nil, NO_SUCH_GOODS, "no such box" end
    return shop.buyPerksBox(doc)
  end,
  [rules.commodity.Super_spin] = function(doc, id) return spin.buySuperPack(doc, id) end,
  [rules.commodity.MonthCard] = function(doc, id, now)
    if id ~= shop.MONTH_CARD then return nil, NO_SUCH_GOODS, "no such card" end
    return shop.buyMonthCard(doc, now)
  end,
  [piggy.GRANT] = function(doc, id) return piggy.buy(doc, id) end,
}

--- Buys goods of a commodity type: hero cards, a hero's rest and skins here, the
--- shop's offers and perks box by the shop's rules, the offer packs by theirs, the
--- piggy bank by its own, the packs of perks (kinds 11 and 12) by the goods rules. Too
--- few coins or unknown goods change nothing.
function MatchService.buyGoods(req)
  local doc, body = req.account, req.body
  if SHOP_BUYS[body.type] then return SHOP_BUYS[body.type](doc, body.id, req.now) end
  if offers.isOfferKind(body.type) then return offers.buy(doc, body.type, body.id) end
  local seller = SELLERS[body.type]
  if not seller then return goods.buyPack(doc, body.type, body.id) end
  if math.type(body.id) ~= "integer" then return nil, NO_SUCH_GOODS, "no such goods" end
  -- A refusal comes back as nil, its code and its text.
  local items, cost, refusal = seller(doc, body.id, req.now)
  if not items then return nil, cost, refusal end
  if doc.coin < cost then return nil, TOO_FEW_COINS, "not enough coins" end
  doc.coin = doc.coin - cost
  local gained, totals = json.array(), json.array()
  for _, item in ipairs(items) do
    gained[#gained + 1] = { id = item.id, count = item.count }
    totals[#totals + 1] = grant(doc, item)
  end
  return { productList = gained, userProduct = { coin = doc.coin, userProductList = totals } }
end

--- Turns a prize wheel (4 normal, 5 super) with one of the player's spins.
function MatchService.openSpin(req)
  return spin.turn(req.account, req.body.spinId)
end

function MatchService.cancelMatch()
  return {}
end

-- Reward kinds a claim names; the sticker album's is its welcome gift.
local STICKERS_REWARD = 23

--- Claims a reward by its kind: here only the sticker album's welcome gift.
function MatchService.receiveReward(req)
  if req.body.type ~= STICKERS_REWARD then return nil, NO_SUCH_GOODS, "no such reward" end
  return stickers.welcome(req.account)
end

--- The first run's settlement, played through or skipped: its cups and coins, once an
--- account; a second settlement grants nothing and answers the holdings as they are.
function MatchService.matchTrainSettle(req)
  local doc = req.account
  local cups, coins = 0, 0
  if not doc.tutorialSettled then
    doc.tutorialSettled = true
    cups, coins = rules.tutorial.cups, rules.tutorial.coins
    doc.cup = doc.cup + cups
    doc.maxCup = math.max(doc.maxCup, doc.cup)
    doc.coin = doc.coin + coins
  end
  return { rewardCup = cups, rewardCoin = coins, cup = doc.cup, coin = doc.coin, maxCup = doc.maxCup,
    rewardList = "" }
end

return MatchService
