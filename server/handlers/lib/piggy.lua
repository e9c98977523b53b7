-- The piggy bank: the stars of the player's won battles fill a bank with coins, a
-- level's `starCoin` a star, up to the level's `maxCoin`. A full bank is broken for its
-- level's price: its coins are paid out and the bank starts empty at the next level
-- (the last level repeats). The bank is the player's for good: it is kept from season to
-- season, and its record names the running season as the activity's window.
local goods = require("goods")
local season = require("season")

local piggy = {}

piggy.ACTIVITY = 14   -- the activity kind of the piggy bank
piggy.GRANT = 33      -- the commodity type the bank is bought by, and its grant's source

-- The levels: each one's capacity, coins a star, the gift id it is bought by and its
-- price in coins. The price travels beside each row, so that the panel shows what the
-- server charges.
-- The first bank is small, so that a new player breaks one soon.
piggy.LEVELS = {
  { level = 1, maxCoin = 120, starCoin = 40, giftId = 7801, price = 30 },
  { level = 2, maxCoin = 400, starCoin = 50, giftId = 7802, price = 100 },
  { level = 3, maxCoin = 1200, starCoin = 80, giftId = 7803, price = 300 },
}

--- The player's bank: {level, coin}, made empty at the first level on first use.
function piggy.state(doc)
  doc.piggyBank = doc.piggyBank or { level = piggy.LEVELS[1].level, coin = 0 }
  return doc.piggyBank
end

--- The row of `level`, or nil.
function piggy.row(level)
  for _, row in ipairs(piggy.LEVELS) do
    if row.level == level then return row end
  end
  return nil
end

--- The bank as a running-activity record.
function piggy.record(doc, now)
  local bank = piggy.state(doc)
  local row = piggy.row(bank.level)
  local startTime, endTime = season.bounds(season.index(now))
  local rows = json.array()
  for i, level in ipairs(piggy.LEVELS) do
    rows[i] = { level = level.level, maxCoin = level.maxCoin, starCoin = level.starCoin, giftId = level.giftId,
      price = level.price }
  end
  return {
    activityId = piggy.ACTIVITY, beginTime = startTime, endTime = endTime,
    activityInfo = { id = "P" .. bank.level, title = "Piggy bank", startTime = startTime, endTime = endTime,
      giftId = row and row.giftId or -1, userBankLevel = bank.level, userBankCoin = bank.coin,
      piggyBankList = rows },
  }
end

--- A settled battle: its stars add their coins, never past the level's capacity.
function piggy.afterBattle(doc, stars)
  local bank = piggy.state(doc)
  local row = piggy.row(bank.level)
  if not row or stars <= 0 then return end
  bank.coin = math.min(bank.coin + stars * row.starCoin, row.maxCoin)
end

--- Breaks the full bank by its level's gift id `id`: the price leaves the coins, the
--- bank's coins are paid out and the bank moves to the next level, empty. The answer is
--- the grant with the coin total after both.
function piggy.buy(doc, id)
  local bank = piggy.state(doc)
  local row = piggy.row(bank.level)
  if not row or id ~= row.giftId then return nil, goods.NO_SUCH_GOODS, "no such piggy bank" end
  if bank.coin < row.maxCoin then return nil, goods.NOT_REACHED, "the piggy bank is not full" end
  if (doc.coin or 0) < row.price then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
  doc.coin = doc.coin - row.price
  local paid = bank.coin
  local next = piggy.row(bank.level + 1)
  bank.level = next and next.level or bank.level
  bank.coin = 0
  local granted = goods.grant(doc, json.array({ { id = goods.COINS, count = paid } }))
  granted.unReceiveType = piggy.GRANT
  return granted
end

return piggy
