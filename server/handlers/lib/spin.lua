-- The two prize wheels: twelve slots each, in slot order, with the weight of each slot
-- in the draw. A turn spends one spin of its wheel before anything is granted, so a
-- turn without a spin changes nothing; the answer names the slot the wheel stops on.
local goods = require("goods")

local spin = {}

spin.NORMAL, spin.SUPER = 4, 5
spin.NO_SPIN = 4108
spin.NO_AD_SPIN = 4109
-- Watch-ad spins a player may claim in one day.
spin.AD_SPINS_A_DAY = 5
local DAY_MS = 86400000

-- Goods ids: 1 coins, 2 five games of fire, 3 ten games, 101.. hero cards.
local WHEELS = {
  [spin.NORMAL] = {
    { id = 1, count = 50, weight = 18 }, { id = 2, count = 1, weight = 8 }, { id = 1, count = 100, weight = 14 },
    { id = 101, count = 1, weight = 6 }, { id = 1, count = 30, weight = 20 }, { id = 3, count = 1, weight = 4 },
    { id = 1, count = 200, weight = 6 }, { id = 102, count = 1, weight = 5 }, { id = 1, count = 80, weight = 14 },
    { id = 2, count = 2, weight = 3 }, { id = 1, count = 500, weight = 1 }, { id = 103, count = 1, weight = 1 },
  },
  [spin.SUPER] = {
    { id = 1, count = 300, weight = 18 }, { id = 3, count = 1, weight = 10 }, { id = 1, count = 500, weight = 14 },
    { id = 104, count = 2, weight = 8 }, { id = 1, count = 200, weight = 20 }, { id = 2, count = 3, weight = 8 },
    { id = 1, count = 1000, weight = 4 }, { id = 105, count = 2, weight = 6 }, { id = 1, count = 400, weight = 8 },
    { id = 3, count = 2, weight = 2 }, { id = 1, count = 2000, weight = 1 }, { id = 106, count = 3, weight = 1 },
  },
}

--- The slots of a wheel as the init info lists them: {id, count}.
function spin.slots(kind)
  local slots = json.array()
  for _, slot in ipairs(WHEELS[kind]) do
    slots[#slots + 1] = { id = slot.id, count = slot.count }
  end
  return slots
end

local function draw(wheel)
  local total = 0
  for _, slot in ipairs(wheel) do total = total + slot.weight end
  local roll = random(1, total)
  for index, slot in ipairs(wheel) do
    roll = roll - slot.weight
    if roll <= 0 then return index end
  end
  return #wheel
end

--- Turns the wheel of `kind` once: spends a spin, grants the slot's prize and names
--- the slot (counted from 0) and the spins left.
function spin.turn(doc, kind)
  local wheel = WHEELS[kind]
  if not wheel then return nil, goods.NO_SUCH_GOODS, "no such wheel" end
  local key = tostring(kind)
  doc.spins = doc.spins or {}
  if (doc.spins[key] or 0) <= 0 then return nil, spin.NO_SPIN, "no spin left" end
  doc.spins[key] = doc.spins[key] - 1
  local index = draw(wheel)
  local result = goods.grant(doc, json.array({ { id = wheel[index].id, count = wheel[index].count } }))
  result.index = index - 1
  local totals = result.userProduct.userProductList
  totals[#totals + 1] = { id = kind, count = doc.spins[key] }
  return result
end

-- The super spin pack the spin popup sells when no super spin is left.
spin.SUPER_PACK = { id = 5, count = 1, money = 300 }

--- Buys the super spin pack for coins; too few coins change nothing.
function spin.buySuperPack(doc, id)
  local pack = spin.SUPER_PACK
  if id ~= pack.id then return nil, goods.NO_SUCH_GOODS, "no such pack" end
  if (doc.coin or 0) < pack.money then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
  doc.coin = doc.coin - pack.money
  local result = goods.grant(doc, json.array({ { id = pack.id, count = pack.count } }))
  result.userProduct.coin = doc.coin
  return result
end

--- Claims the spin a watched advert gives: one more normal spin, up to the daily limit.
function spin.claimAdSpin(doc, now)
  local day = now // DAY_MS
  if doc.adSpinDay ~= day then doc.adSpinDay, doc.adSpins = day, 0 end
  if doc.adSpins >= spin.AD_SPINS_A_DAY then return nil, spin.NO_AD_SPIN, "no watch-ad spin left today" end
  doc.adSpins = doc.adSpins + 1
  return goods.grant(doc, json.array({ { id = 4, count = 1 } }))
end

return spin
