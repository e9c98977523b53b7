-- The lottery ticket: a weekly activity of the second generation. Each week starts with
-- a few tickets and every won battle earns one more; a small exchange spends
-- `MIN_EXCHANGE` tickets on a scratch card of the small list, a big one `MAX_EXCHANGE`
-- on the big list. The server draws the prize by weight and grants it at once.
local goods = require("goods")
local weekly = require("weekly")

local lottery = {}

lottery.AID = 21
lottery.MIN_EXCHANGE, lottery.MAX_EXCHANGE = 5, 10
lottery.WEEKLY_TICKETS = 5     -- what a new week starts with
lottery.NO_TICKETS = 4113
lottery.NOT_RUNNING = 4115

-- Prizes of each exchange, best first: {id, count, grade, weight}; grade 3 is the top.
-- Goods ids: 1 coins, 2 five games of fire, 3 ten games, 4 a spin, 101.. hero cards.
local LISTS = {
  [0] = {
    { 1, 500, 3, 1 }, { 4, 2, 2, 3 }, { 2, 1, 1, 6 }, { 1, 100, 0, 10 },
  },
  [1] = {
    { 105, 1, 3, 1 }, { 1, 1500, 2, 3 }, { 3, 1, 1, 6 }, { 1, 300, 0, 10 },
  },
}
-- What the popup's main panel shows.
local SHOW = { { 105, 1 }, { 1, 1500 }, { 4, 2 } }

--- The player's tickets of the running week.
function lottery.state(doc, now)
  return weekly.state(doc, "lottery", now, function(index)
    return { week = index, tickets = lottery.WEEKLY_TICKETS }
  end)
end

local function rewards(list)
  local out = json.array()
  for i, row in ipairs(list) do out[i] = { id = row[1], count = row[2], type = row[3] } end
  return out
end

--- The activity's entry as the activity cache keeps it.
function lottery.entry(doc, now)
  local state = lottery.state(doc, now)
  local startTime = weekly.start(state.week)
  local shown = json.array()
  for i, row in ipairs(SHOW) do shown[i] = { id = row[1], count = row[2] } end
  local data = { claim = state.tickets, minExchange = lottery.MIN_EXCHANGE, maxExchange = lottery.MAX_EXCHANGE,
    minRewards = rewards(LISTS[0]), maxRewards = rewards(LISTS[1]), showRewards = shown, unlockCup = 0 }
  return { startTime = startTime, endTime = startTime + weekly.LENGTH, showTime = 0, aid = lottery.AID,
    id = state.week, data = json.encode(data) }
end

--- A won battle earns a ticket.
function lottery.afterBattle(doc, now, win)
  local state = lottery.state(doc, now)
  if win then state.tickets = state.tickets + 1 end
end

local function draw(list)
  local total = 0
  for _, row in ipairs(list) do total = total + row[4] end
  local roll = random(1, total)
  for _, row in ipairs(list) do
    roll = roll - row[4]
    if roll <= 0 then return row end
  end
  return list[#list]
end

--- One scratch card: `bigWinId` 0 the small exchange, 1 the big; `id` must name the
--- running week. Too few tickets change nothing.
function lottery.scratch(doc, now, id, bigWinId)
  local list = math.type(bigWinId) == "integer" and LISTS[bigWinId] or nil
  if not list then return nil, goods.NO_SUCH_GOODS, "no such exchange" end
  local state = lottery.state(doc, now)
  if id ~= state.week then return nil, lottery.NOT_RUNNING, "that lottery is over" end
  local cost = bigWinId == 1 and lottery.MAX_EXCHANGE or lottery.MIN_EXCHANGE
  if state.tickets < cost then return nil, lottery.NO_TICKETS, "not enough tickets" end
  state.tickets = state.tickets - cost
  local row = draw(list)
  local answer = goods.grant(doc, json.array({ { id = row[1], count = row[2] } }))
  return answer
end

return lottery
