-- The daily sign-in: a cycle of seven days from the first day the player looks. Each
-- day of the cycle is signed once, on that day, for its prize; a missed day of the
-- running cycle may be made up later for coins. A new cycle starts once seven days
-- have passed. Day states: 0 still to come, 1 today's to sign, 2 signed, 3 missed.
local goods = require("goods")

local signin = {}

signin.DAY = 86400000
signin.LENGTH = 7
signin.MAKE_UP_PRICE = 100
signin.SIGN = 1 -- the sign request's kind: today's day, or a missed day made up

-- Each day's prize, in cycle order.
signin.PRIZES = {
  { { id = 1, count = 100 } }, { { id = 4, count = 1 } }, { { id = 1, count = 200 } }, { { id = 203, count = 2 } },
  { { id = 1, count = 300 } }, { { id = 4, count = 2 } }, { { id = 104, count = 1 } },
}

--- The player's cycle at `now`: its first day, the days signed, and today's day in it.
function signin.state(doc, now)
  local today = now // signin.DAY
  local state = doc.signIn
  if not state or today - state.start >= signin.LENGTH then
    state = { start = today, signed = {} }
    doc.signIn = state
  end
  return state, today - state.start + 1
end

local function signed(state, day) return state.signed[tostring(day)] == true end

local function status(state, day, current)
  if signed(state, day) then return 2 end
  if day == current then return 1 end
  return day < current and 3 or 0
end

--- The sign-in as the client reads it.
function signin.info(doc, now)
  local state, current = signin.state(doc, now)
  local days, count = json.array(), 0
  for day = 1, signin.LENGTH do
    if signed(state, day) then count = count + 1 end
    local prizes = json.array()
    for i, prize in ipairs(signin.PRIZES[day]) do prizes[i] = { id = prize.id, count = prize.count } end
    days[day] = { day = day, status = status(state, day, current), rewardList = prizes }
  end
  return { currentDay = current, signCount = count, signFreshTime = (now // signin.DAY + 1) * signin.DAY,
    daySignList = days, monthSignList = json.array() }
end

--- Signs today's day (`signDay`), or makes up a missed day (`missDay`) for coins.
function signin.sign(doc, now, kind, signDay, missDay)
  if kind ~= signin.SIGN then return nil, goods.NO_SUCH_GOODS, "no such sign-in" end
  local state, current = signin.state(doc, now)
  local making = math.type(missDay) == "integer" and missDay > 0
  local day = making and missDay or signDay
  if math.type(day) ~= "integer" or not signin.PRIZES[day] then return nil, goods.NO_SUCH_GOODS, "no such day" end
  if signed(state, day) then return nil, goods.ALREADY_CLAIMED, "already signed" end
  if making and day >= current or not making and day ~= current then
    return nil, goods.NOT_REACHED, "not that day's to sign"
  end
  if making then
    if (doc.coin or 0) < signin.MAKE_UP_PRICE then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
    doc.coin = doc.coin - signin.MAKE_UP_PRICE
  end
  state.signed[tostring(day)] = true
  local prizes = json.array()
  for i, prize in ipairs(signin.PRIZES[day]) do prizes[i] = { id = prize.id, count = prize.count } end
  local answer = goods.grant(doc, prizes)
  answer.userProduct.coin = doc.coin
  return answer
end

return signin
