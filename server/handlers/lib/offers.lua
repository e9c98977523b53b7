-- The offer packs a player is offered for a limited time: the gift offers (by goods
-- id) and the offer activities. Each pack has a price in coins, a number of buys per
-- account and its goods; the commodity types it may be bought by are the kinds of
-- offer that show it. A refused purchase (unknown pack, wrong kind, sold out, too few
-- coins) leaves the account as it was.
local goods = require("goods")

local offers = {}

offers.SOLD_OUT = 4107

-- Commodity types of the offer popups' purchases.
local RETURN_USER, ICE_BREAK, ON_FIRE, PERKS_PACK, NEW_CHOICE_CARD = 28, 25, 26, 48, 29
-- The device's own offers: the double offer's two packs, the select offer's and the
-- starter deal's.
local DOUBLE_GIFT, LOCAL_SELECT, LOCAL_ICE = 45, 8, 47
-- Gift offers are bought by their offer type (the gift rules' types, 10001 and up).
local COIN_PACK, SELECT_CARD, TEAR_CARD, SKIN_GIFT = 10002, 10003, 10004, 10006
local DAILY_GIFT, BIG_SPENDER, RANK_GIFT, COIN_DEAL = 10001, 10005, 10012, 10015
local STAGE_GIFT = 10002 -- the stage gift's paid stages (its free stages are claimed)

offers.PACKS = {
  [7001] = { kinds = { COIN_PACK, COIN_DEAL }, price = 200, limit = 2, goods = { { id = 1, count = 600 } } },
  [7002] = { kinds = { ICE_BREAK }, price = 100, limit = 1,
    goods = { { id = 1, count = 300 }, { id = 4, count = 2 }, { id = 203, count = 3 } } },
  [7003] = { kinds = { SELECT_CARD }, price = 400, limit = 1, goods = { { id = 104, count = 5 } } },
  [7004] = { kinds = { PERKS_PACK }, price = 300, limit = 1,
    goods = { { id = 203, count = 3 }, { id = 205, count = 3 }, { id = 206, count = 3 } } },
  [7005] = { kinds = { SKIN_GIFT }, price = 250, limit = 1, goods = { { id = 1, count = 500 } } },
  -- The tear-card offers: copies of the hero card that just beat the player.
  [7401] = { kinds = { TEAR_CARD }, price = 300, limit = 1, goods = { { id = 104, count = 4 } } },
  [7402] = { kinds = { TEAR_CARD }, price = 350, limit = 1, goods = { { id = 105, count = 4 } } },
  -- The double offer: a big and a small pack, each bought once.
  [7501] = { kinds = { DOUBLE_GIFT }, price = 500, limit = 1,
    goods = { { id = 1, count = 1500 }, { id = 104, count = 2 }, { id = 203, count = 5 } } },
  [7502] = { kinds = { DOUBLE_GIFT }, price = 200, limit = 1,
    goods = { { id = 1, count = 500 }, { id = 4, count = 2 } } },
  -- The select offer the device runs: five copies of one hero.
  [7601] = { kinds = { LOCAL_SELECT }, price = 300, limit = 1, goods = { { id = 103, count = 5 } } },
  -- The starter deal the device runs from 400 cups.
  [7701] = { kinds = { LOCAL_ICE }, price = 100, limit = 1,
    goods = { { id = 1, count = 300 }, { id = 4, count = 2 }, { id = 104, count = 3 } } },
  -- The local perks offer: five of each of the eight paid perks.
  [50907] = { kinds = { PERKS_PACK }, price = 600, limit = 1, goods = {
    { id = 203, count = 5 }, { id = 205, count = 5 }, { id = 206, count = 5 }, { id = 208, count = 5 },
    { id = 209, count = 5 }, { id = 210, count = 5 }, { id = 211, count = 5 }, { id = 212, count = 5 } } },
  [7201] = { kinds = { DAILY_GIFT }, price = 150, limit = 2,
    goods = { { id = 1, count = 300 }, { id = 4, count = 1 }, { id = 102, count = 2 } } },
  [7202] = { kinds = { BIG_SPENDER }, price = 500, limit = 1,
    goods = { { id = 1, count = 1200 }, { id = 2, count = 1 }, { id = 211, count = 3 } } },
  -- The ranking gift's pair: a big and a small pack, each bought once.
  [7801] = { kinds = { RANK_GIFT }, price = 450, limit = 1, worth = 1300,
    goods = { { id = 1, count = 1000 }, { id = 105, count = 2 }, { id = 205, count = 3 } } },
  [7802] = { kinds = { RANK_GIFT }, price = 150, limit = 1, worth = 400,
    goods = { { id = 1, count = 300 }, { id = 4, count = 1 } } },
  [7101] = { kinds = { RETURN_USER }, price = 150, limit = 3,
    goods = { { id = 1, count = 400 }, { id = 103, count = 2 } } },
  [7102] = { kinds = { ON_FIRE }, price = 120, limit = 2, goods = { { id = 2, count = 1 }, { id = 1, count = 200 } } },
  -- The stage gift's stages, taken in order: `after` is the stage that must be sold out first.
  [7301] = { kinds = { STAGE_GIFT }, price = 0, limit = 1, goods = { { id = 1, count = 200 }, { id = 2, count = 1 } } },
  [7302] = { kinds = { STAGE_GIFT }, price = 100, limit = 1, after = 7301,
    goods = { { id = 1, count = 600 }, { id = 2, count = 1 }, { id = 103, count = 1 } } },
  [7303] = { kinds = { STAGE_GIFT }, price = 300, limit = 2, after = 7302,
    goods = { { id = 1, count = 1500 }, { id = 3, count = 1 }, { id = 105, count = 2 }, { id = 205, count = 3 } } },
  -- The card-select activity's pack: five copies of one hero.
  [7104] = { kinds = { NEW_CHOICE_CARD }, price = 450, limit = 2, goods = { { id = 105, count = 5 } } },
}

offers.CARD_SELECT_ACTIVITY = 12
offers.CARD_SELECT_PACK = 7104
-- The on-fire deal is an activity of the ice-break kind: that is the activity its popup reads.
offers.ON_FIRE_ACTIVITY = 8
offers.ON_FIRE_PACK = 7102
-- The returning player's pack: for a player back after days without a battle.
offers.RETURN_USER_ACTIVITY = 11
offers.RETURN_USER_PACK = 7101
local DAY = 86400000
local WEEK = 7 * DAY
offers.AWAY = 3 * DAY       -- this long without a battle, and the player is back
offers.RETURN_RUNS = 2 * DAY -- the pack runs this long from the player's return

local function sellsAs(pack, kind)
  for _, k in ipairs(pack.kinds) do
    if k == kind then return true end
  end
  return false
end

--- Whether the commodity type `kind` is one an offer pack is bought by.
function offers.isOfferKind(kind)
  for _, pack in pairs(offers.PACKS) do
    if sellsAs(pack, kind) then return true end
  end
  return false
end

local function bought(doc, id)
  return (doc.offerBuys or {})[tostring(id)] or 0
end

--- The pack as an offer record's gift part shows it, with the player's buys.
function offers.record(doc, id)
  local pack = offers.PACKS[id]
  if not pack then return nil end
  local rewards = json.array()
  for i, item in ipairs(pack.goods) do rewards[i] = { id = item.id, count = item.count } end
  -- A free pack's product is "0": the client claims it instead of buying it.
  return { id = id, limit = pack.limit, buyTimes = bought(doc, id), rewardList = rewards, price = pack.price,
    worth = pack.worth, productId = pack.price == 0 and "0" or tostring(id) }
end

--- Whether pack `id` is sold out for the player.
function offers.soldOut(doc, id)
  local pack = offers.PACKS[id]
  return pack ~= nil and bought(doc, id) >= pack.limit
end

-- Counts one buy of the pack and grants its goods.
local function take(doc, id, pack)
  doc.offerBuys = doc.offerBuys or {}
  doc.offerBuys[tostring(id)] = bought(doc, id) + 1
  local prizes = json.array()
  for i, item in ipairs(pack.goods) do prizes[i] = { id = item.id, count = item.count } end
  return goods.grant(doc, prizes)
end

-- Why pack `id` cannot be had now, or nil: sold out, or an earlier stage not yet taken.
local function refusal(doc, id, pack)
  if bought(doc, id) >= pack.limit then return offers.SOLD_OUT, "sold out" end
  if pack.after and not offers.soldOut(doc, pack.after) then
    return goods.NOT_REACHED, "an earlier stage comes first"
  end
  return nil
end

--- The card-select activity, which runs in UTC weeks (from Thursday, as 1970 began):
--- its pack, the player's buys and the week's end.
function offers.cardSelectActivity(doc, now)
  local pack = offers.record(doc, offers.CARD_SELECT_PACK)
  local startTime = now // WEEK * WEEK
  local endTime = startTime + WEEK
  return {
    activityId = offers.CARD_SELECT_ACTIVITY, beginTime = startTime, endTime = endTime,
    activityInfo = { id = "C" .. (now // WEEK), title = "Hero deal", startTime = startTime, endTime = endTime,
      giftId = pack.id, buyCount = pack.buyTimes, limit = pack.limit, rewardList = pack.rewardList },
  }
end

--- The on-fire deal, which runs through the UTC day for a player who holds games on fire
--- (bought or won fire): more fire and coins. None before the first fire, nor once sold out.
function offers.onFireActivity(doc, now)
  if (doc.fireCount or 0) <= 0 or offers.soldOut(doc, offers.ON_FIRE_PACK) then return nil end
  local pack = offers.record(doc, offers.ON_FIRE_PACK)
  local startTime = now // DAY * DAY
  local endTime = startTime + DAY
  return {
    activityId = offers.ON_FIRE_ACTIVITY, beginTime = startTime, endTime = endTime,
    activityInfo = { id = "F" .. (now // DAY), title = "On-fire deal", startTime = startTime, endTime = endTime,
      giftId = pack.id, buyCount = pack.buyTimes, limit = pack.limit, rewardList = pack.rewardList },
  }
end

--- A battle's settlement: the player is playing, not away.
function offers.afterBattle(doc, now)
  doc.lastBattleAt = now
end

--- The returning player's pack, which runs from the first ask after AWAY without a
--- battle, for RETURN_RUNS: coins and copies of a hero. One return a time away; none
--- for a player who never played, nor once sold out.
function offers.returnUserActivity(doc, now)
  local last = doc.lastBattleAt
  if last and now - last >= offers.AWAY and not (doc.returnUser and doc.returnUser.after == last) then
    doc.returnUser = { after = last, startTime = now, endTime = now + offers.RETURN_RUNS }
  end
  local back = doc.returnUser
  if not back or now >= back.endTime or offers.soldOut(doc, offers.RETURN_USER_PACK) then return nil end
  local pack = offers.record(doc, offers.RETURN_USER_PACK)
  return {
    activityId = offers.RETURN_USER_ACTIVITY, beginTime = back.startTime, endTime = back.endTime,
    activityInfo = { id = "R" .. back.startTime, title = "Welcome back", startTime = back.startTime,
      endTime = back.endTime, giftId = pack.id, buyCount = pack.buyTimes, limit = pack.limit,
      rewardList = pack.rewardList },
  }
end

--- Buys pack `id` as commodity `kind`: its price leaves the coins and its goods are
--- granted. The answer is the grant with the coin total after both.
function offers.buy(doc, kind, id)
  local pack = math.type(id) == "integer" and offers.PACKS[id] or nil
  if not pack or not sellsAs(pack, kind) or pack.price == 0 then
    return nil, goods.NO_SUCH_GOODS, "no such offer"
  end
  local code, why = refusal(doc, id, pack)
  if code then return nil, code, why end
  if (doc.coin or 0) < pack.price then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
  doc.coin = doc.coin - pack.price
  local granted = take(doc, id, pack)
  granted.userProduct.coin = doc.coin
  return granted
end

--- Claims free pack `id` (a stage gift's free stage): nothing is charged.
function offers.claimFree(doc, id)
  local pack = math.type(id) == "integer" and offers.PACKS[id] or nil
  if not pack or pack.price ~= 0 then return nil, goods.NO_SUCH_GOODS, "no such free gift" end
  local code, why = refusal(doc, id, pack)
  if code then return nil, code, why end
  return take(doc, id, pack)
end

return offers
