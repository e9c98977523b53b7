-- What the shop sells for coins: packs of perks from the perk table. A purchase
-- checks the price against the player's coins before anything changes, so a refused
-- purchase leaves the account as it was.
local account = require("account")

local goods = {}

goods.NOT_ENOUGH_COINS = 4103
goods.NO_SUCH_GOODS = 4104
goods.ALREADY_CLAIMED = 4105
goods.NOT_REACHED = 4106
goods.COINS = 1

-- Goods kinds the client asks for, with the pack each sells: the perk table's
-- count and price columns.
local PACKS = {
  [11] = { count = "item1_count", price = "item1_price" }, -- five of a perk
  [12] = { count = "item2_count", price = "item2_price" }, -- twenty of a perk
}
goods.FREE_ITEMS = 50

local function perkRow(id)
  local rows = tables["Configs/prop_config"] or tables.prop_config or {}
  for _, row in ipairs(rows) do
    if row.id == id then return row end
  end
  return nil
end

--- The answer's goods part: the new coin total (or -1) and the new counts.
local function answer(doc, granted, coin)
  local totals = json.array()
  for _, item in ipairs(granted) do
    totals[#totals + 1] = { id = item.id, count = account.perkCount(doc, item.id) }
  end
  return { productList = granted, userProduct = { coin = coin, userProductList = totals } }
end

-- Goods ids by kind, as the client's id table ranges them.
local function kindOf(id)
  if id == goods.COINS then return "coin" end
  if id == 2 or id == 3 then return "fire" end
  if id == 4 or id == 15 then return "spin" end
  if id == 5 then return "superSpin" end
  if id >= 101 and id <= 199 then return "card" end
  if id > 200 and id < 300 then return "perk" end
  if id >= 1001 and id <= 9998 then return "sticker" end
  return "other"
end
goods.kindOf = kindOf

-- Games of on-fire one fire good gives, by its id.
local FIRE_GAMES = { [2] = 5, [3] = 10 }
-- The wheel kind (the init info's spin model id) a spin good adds to.
local SPIN_KIND = { spin = 4, superSpin = 5 }

local function addSpins(doc, kind, count)
  doc.spins = doc.spins or {}
  local key = tostring(kind)
  doc.spins[key] = (doc.spins[key] or 0) + count
  return doc.spins[key]
end

--- Adds `count` of sticker `id` (a new one is not stuck yet); the player's new total.
function goods.addSticker(doc, id, count)
  doc.stickers = doc.stickers or json.array()
  for _, held in ipairs(doc.stickers) do
    if held.id == id then
      held.count = held.count + count
      return { id = id, count = held.count }
    end
  end
  doc.stickers[#doc.stickers + 1] = { id = id, count = count, status = 0 }
  return { id = id, count = count }
end

-- How each kind of good is added, and the total the answer reports for it (nil: none).
local ADD = {
  coin = function(doc, prize)
    doc.coin = (doc.coin or 0) + prize.count
  end,
  fire = function(doc, prize)
    doc.fireCount = (doc.fireCount or 0) + prize.count * FIRE_GAMES[prize.id]
    return { id = prize.id, count = doc.fireCount }
  end,
  spin = function(doc, prize)
    return { id = prize.id, count = addSpins(doc, SPIN_KIND.spin, prize.count) }
  end,
  superSpin = function(doc, prize)
    return { id = prize.id, count = addSpins(doc, SPIN_KIND.superSpin, prize.count) }
  end,
  card = function(doc, prize)
    local card = account.addCard(doc, prize.id, prize.count)
    return { id = card.id, count = card.count, lockTime = card.lockTime or 0 }
  end,
  perk = function(doc, prize)
    account.addPerk(doc, prize.id, prize.count)
    return { id = prize.id, count = account.perkCount(doc, prize.id) }
  end,
  sticker = function(doc, prize) return goods.addSticker(doc, prize.id, prize.count) end,
  other = function(doc, prize)
    doc.goods = doc.goods or {}
    local key = tostring(prize.id)
    doc.goods[key] = (doc.goods[key] or 0) + prize.count
  end,
}

--- Grants prizes {id, count}: coins to the balance, fire to the on-fire games, spins to
--- their wheel, cards, perks and stickers to their stock, anything else to the account's other
--- goods. The answer names what was granted, the new coin total (-1 when no coins
--- came) and the new totals of the other goods that the client keeps.
function goods.grant(doc, prizes)
  local coin, totals = -1, json.array()
  for _, prize in ipairs(prizes) do
    local kind = kindOf(prize.id)
    local total = ADD[kind](doc, prize)
    if kind == "coin" then coin = doc.coin end
    if total then totals[#totals + 1] = total end
  end
  return { productList = prizes, userProduct = { coin = coin, userProductList = totals } }
end

-- The player's total of each kind of good that the answers report, as it stands.
local HELD = {
  fire = function(doc) return doc.fireCount or 0 end,
  spin = function(doc) return (doc.spins or {})[tostring(SPIN_KIND.spin)] or 0 end,
  superSpin = function(doc) return (doc.spins or {})[tostring(SPIN_KIND.superSpin)] or 0 end,
  card = function(doc, id)
    local card = account.findCard(doc, id)
    return card and card.count or 0
  end,
  perk = function(doc, id) return account.perkCount(doc, id) end,
  sticker = function(doc, id)
    for _, held in ipairs(doc.stickers or {}) do
      if held.id == id then return held.count end
    end
    return 0
  end,
}

--- A grant's answer (`granted`) handed over later than it was made: its totals (the coins' too)
--- become the holdings the player has now, so that the client does not go back to
--- older ones.
function goods.restate(doc, granted)
  granted.userProduct.coin = doc.coin
  for _, total in ipairs(granted.userProduct.userProductList) do
    local held = HELD[kindOf(total.id)]
    if held then total.count = held(doc, total.id) end
  end
  return granted
end

--- A pack of perks for coins; the kind and the perk come from the request.
function goods.buyPack(doc, kind, id)
  local pack, row = PACKS[kind], math.type(id) == "integer" and perkRow(id) or nil
  if not pack or not row or id == 201 or id == 202 then return nil, goods.NO_SUCH_GOODS, "no such goods" end
  local price, count = row[pack.price] or 0, row[pack.count] or 0
  if price <= 0 or count <= 0 then return nil, goods.NO_SUCH_GOODS, "not for sale" end
  if (doc.coin or 0) < price then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
  doc.coin = doc.coin - price
  account.addPerk(doc, id, count)
  return answer(doc, json.array({ { id = id, count = count } }), doc.coin)
end

--- The one free pack of a new player's first perk lesson.
function goods.buyFree(doc, id)
  local row = math.type(id) == "integer" and perkRow(id) or nil
  if not row then return nil, goods.NO_SUCH_GOODS, "no such goods" end
  if (doc.freePerksBuyStatus or 0) ~= 0 then return nil, goods.ALREADY_CLAIMED, "already claimed" end
  doc.freePerksBuyStatus = 1
  local count = row.item2_count or 1 -- the pack the offer shows
  account.addPerk(doc, id, count)
  return answer(doc, json.array({ { id = id, count = count } }), -1)
end

return goods
