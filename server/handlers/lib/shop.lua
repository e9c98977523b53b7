-- The shop's offers for coins, each with a purchase limit per account, and the perks
-- box, a fixed offer of the same tab that opens into perks of a random kind. A refused
-- purchase (unknown offer, sold out, too few coins) leaves the account as it was.
local account = require("account")
local daily = require("daily")
local goods = require("goods")
local supersale = require("supersale")

local shop = {}

shop.SOLD_OUT = 4107
shop.PERKS_BOX = 20032
shop.PERKS_BOX_PRICE = 500

-- Presentation kinds of an offer (the shop cell that shows it).
local SINGLE, BLIND_BOX, MULTIPLE = 1, 2, 3
local COIN_COST = 1

-- The offers: price in coins, purchases per account, and the goods as {id, count}.
-- A blind box grants one of its `draws`, picked when it is bought.
local OFFERS = {
  { id = 1, type = SINGLE, title = "shop.offer.hero", money = 300, limit = 1,
    productList = { { id = 105, count = 1 } } },
  { id = 2, type = SINGLE, title = "shop.offer.fan", money = 600, limit = 2,
    productList = { { id = 102, count = 4 } } },
  { id = 3, type = MULTIPLE, title = "shop.offer.spins", money = 250, limit = 3,
    productList = { { id = 4, count = 3 }, { id = 2, count = 1 }, { id = 103, count = 2 } } },
  { id = 4, type = MULTIPLE, title = "shop.offer.perks", money = 450, limit = 1,
    productList = { { id = 203, count = 5 }, { id = 205, count = 5 }, { id = 206, count = 5 } } },
  -- The free gift, a spin in it: once a player, and the shop's lesson leads to it.
  { id = 5, type = SINGLE, title = "shop.offer.free", money = 0, limit = 1,
    productList = { { id = 4, count = 1 }, { id = 1, count = 300 } } },
  { id = 6, type = BLIND_BOX, title = "shop.offer.blindbox", money = 200, limit = 5,
    productList = { { id = 20001, count = 1 } },
    draws = { { id = 1, count = 200 }, { id = 4, count = 2 }, { id = 209, count = 3 }, { id = 104, count = 1 } } },
}

-- The coin offers: a bag of coins for fewer coins, a few buys a player. While the super
-- sale runs for the player each bag holds the sale's share more.
local COIN_OFFERS = {
  { id = 31, coins = 500, money = 150, limit = 3 },
  { id = 32, coins = 1200, money = 300, limit = 2 },
  { id = 33, coins = 3000, money = 600, limit = 1 },
}

-- Kinds of the perks box's perks: the paid perks of the perk table.
local BOX_PERKS = { 203, 205, 206, 208, 209, 210, 211, 212 }
local BOX_PERK_COUNT = 3

local function findIn(list, id)
  for _, offer in ipairs(list) do
    if offer.id == id then return offer end
  end
  return nil
end

local function findOffer(id) return findIn(OFFERS, id) end

--- Coin offer `id` as an offer of its coins at `now` for `doc`, or nil.
local function coinOffer(doc, id, now)
  local offer = findIn(COIN_OFFERS, id)
  if not offer then return nil end
  local coins = supersale.boosted(offer.coins, supersale.share(doc, now))
  return { money = offer.money, limit = offer.limit, productList = { { id = goods.COINS, count = coins } } }
end

local function bought(doc, id)
  return (doc.shopBuys or {})[tostring(id)] or 0
end

local function copyList(list)
  local copy = json.array()
  for i, item in ipairs(list) do copy[i] = { id = item.id, count = item.count } end
  return copy
end

--- The shop as the client reads it: every offer with the player's purchases of it.
function shop.info(doc, now)
  local products = json.array()
  for _, offer in ipairs(OFFERS) do
    products[#products + 1] = {
      id = offer.id, type = offer.type, title = offer.title, money = offer.money, limit = offer.limit,
      buyCount = bought(doc, offer.id), costType = COIN_COST, region = 0, cdTime = 0, lastBuyTime = 0,
      giftId = 0, unlock = 0, detailId = 0, productList = copyList(offer.productList),
    }
  end
  local share = supersale.share(doc, now)
  local coinOffers = json.array()
  for _, offer in ipairs(COIN_OFFERS) do
    coinOffers[#coinOffers + 1] = { id = offer.id, coins = offer.coins,
      saleCoins = supersale.boosted(offer.coins, share), money = offer.money, limit = offer.limit,
      buyCount = bought(doc, offer.id) }
  end
  return { updateTime = string.format("%d", now), shopProduct = products, coinProduct = coinOffers }
end

--- A hero card's regular offer of copies (table "common_sales") as a shop offer: the
--- card's detail sells it by its id, as often as the player likes.
local function cardOffer(id)
  for _, row in ipairs(tables["Configs/common_sales"] or {}) do
    if row.id == id then
      return { money = row.price, limit = math.huge, productList = { { id = row.card_id, count = row.count } } }
    end
  end
  return nil
end

--- Buys offer `id` (a coin offer at `now`'s sale): its price leaves the coins and its
--- goods are granted. The answer is the grant with the coin total after the price.
function shop.buy(doc, id, now)
  local offer = math.type(id) == "integer" and (findOffer(id) or coinOffer(doc, id, now) or cardOffer(id)) or nil
  if not offer then return nil, goods.NO_SUCH_GOODS, "no such offer" end
  if bought(doc, id) >= offer.limit then return nil, shop.SOLD_OUT, "sold out" end
  if (doc.coin or 0) < offer.money then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
  doc.coin = doc.coin - offer.money
  doc.shopBuys = doc.shopBuys or {}
  doc.shopBuys[tostring(id)] = bought(doc, id) + 1
  local prizes = offer.draws and { offer.draws[random(1, #offer.draws)] } or offer.productList
  local granted = goods.grant(doc, copyList(prizes))
  granted.userProduct.coin = doc.coin
  return granted
end

--- The perks box: a box entry holding three perks of one random paid kind. The answer
--- marks the box, so the client opens it before the perks fly.
function shop.buyPerksBox(doc)
  if (doc.coin or 0) < shop.PERKS_BOX_PRICE then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
  doc.coin = doc.coin - shop.PERKS_BOX_PRICE
  local perk = { id = BOX_PERKS[random(1, #BOX_PERKS)], count = BOX_PERK_COUNT }
  local granted = goods.grant(doc, { perk })
  granted.productList = json.array({ { id = shop.PERKS_BOX, count = 1, boxProductList = json.array({ perk }) } })
  granted.hasBox = true
  granted.userProduct.coin = doc.coin
  return granted
end

-- The month card: bought for coins, it runs 30 days; each UTC day of them it gives
-- coins and a protection card valid to the day's end.
shop.MONTH_CARD, shop.MONTH_CARD_PRICE, shop.MONTH_CARD_DAYS = 22, 800, 30
shop.PROTECT_CARD = 23
local DAY_MS = 86400000
local MONTH_CARD_PRIZE = { { id = goods.COINS, count = 100 }, { id = shop.PROTECT_CARD, count = 1 } }

local function today(now) return now // DAY_MS end

--- The month card as the init info shows it: its end and whether today's prize is taken.
function shop.monthCard(doc, now)
  local card = doc.monthCard or {}
  local running = (card.expireTime or 0) > now
  return { expireTime = running and card.expireTime or 0,
    receiveStatus = (running and card.claimDay == today(now)) and 1 or 0 }
end

--- The player's VIP level, which boards show on the name: none without a running
--- month card, else one level a month card bought, three at most.
function shop.vipLevel(doc, now)
  if shop.monthCard(doc, now).expireTime == 0 then return 0 end
  return math.min(math.max(doc.monthCardsBought or 1, 1), 3)
end

--- The protection card held: none once its day is over.
function shop.protectionCard(doc, now)
  local card = doc.protectionCard
  if not card or (card.expireTime or 0) < now then return { id = shop.PROTECT_CARD, count = 0, expireTime = 0 } end
  return { id = card.id, count = card.count, expireTime = card.expireTime }
end

--- The month card for coins; today's prize comes with it. The card's entry carries
--- its end in `lockTime`.
function shop.buyMonthCard(doc, now)
  if shop.monthCard(doc, now).expireTime > 0 then return nil, shop.SOLD_OUT, "a month card runs already" end
  if (doc.coin or 0) < shop.MONTH_CARD_PRICE then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
  doc.coin = doc.coin - shop.MONTH_CARD_PRICE
  doc.monthCard = { expireTime = now + shop.MONTH_CARD_DAYS * DAY_MS }
  doc.monthCardsBought = (doc.monthCardsBought or 0) + 1
  local granted = shop.claimMonthCard(doc, now)
  table.insert(granted.productList, 1, { id = shop.MONTH_CARD, count = 1, lockTime = doc.monthCard.expireTime })
  return granted
end

--- Today's prize of a running month card, once a UTC day.
function shop.claimMonthCard(doc, now)
  local card = doc.monthCard
  if shop.monthCard(doc, now).expireTime == 0 then return nil, goods.NOT_REACHED, "no month card runs" end
  if card.claimDay == today(now) then return nil, goods.ALREADY_CLAIMED, "already claimed today" end
  card.claimDay = today(now)
  local coins = { MONTH_CARD_PRIZE[1] }
  local granted = goods.grant(doc, coins)
  local protect = MONTH_CARD_PRIZE[2]
  local held = shop.protectionCard(doc, now).count
  doc.protectionCard = { id = protect.id, count = held + protect.count, expireTime = (today(now) + 1) * DAY_MS - 1000 }
  granted.productList = json.array({ coins[1], { id = protect.id, count = protect.count } })
  return granted
end

--- The init info with the cards that run out by the clock: the month card and the
--- protection card.
function shop.initInfo(doc, now)
  local info = account.initInfo(doc)
  info.monthlyCard = shop.monthCard(doc, now)
  info.protectionCard = shop.protectionCard(doc, now)
  for key, value in pairs(daily.state(doc, now)) do info[key] = value end
  return info
end

return shop
