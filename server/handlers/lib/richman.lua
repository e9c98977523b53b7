-- The rich man: a weekly activity of the second generation. For six days every won
-- battle earns a ticket; on the seventh the tickets are claimed, once, for one prize
-- that grows with them. Its entry carries its own data as JSON text.
local goods = require("goods")
local weekly = require("weekly")

local richman = {}

richman.AID = 17
richman.GRANT = 41            -- the claim's grant source, a commodity type
richman.WEEK = weekly.LENGTH
richman.RUNS = 6 * 86400000    -- tickets are earned this long, then claimed
richman.NOT_ENDED = 4112
richman.NO_TICKETS = 4113

-- Prizes by tickets: the first row whose floor the tickets reach.
local PRIZES = {
  { tickets = 10, prizes = { { 1, 1000 }, { 5, 1 } } },
  { tickets = 5, prizes = { { 1, 500 }, { 4, 2 } } },
  { tickets = 1, prizes = { { 1, 200 } } },
}
-- What the popup offers, whatever the tickets.
local SHOW = { { 1, 1000 }, { 5, 1 }, { 4, 2 } }

local function bounds(index)
  local start = weekly.start(index)
  return start, start + richman.RUNS
end

--- The player's tickets of the running week; a new week starts with none.
function richman.state(doc, now)
  return weekly.state(doc, "richMan", now, function(index) return { week = index, tickets = 0, claimed = false } end)
end

local function list(rows)
  local out = json.array()
  for i, row in ipairs(rows) do out[i] = { id = row[1], count = row[2] } end
  return out
end

--- The activity's entry as the activity cache keeps it.
function richman.entry(doc, now)
  local state = richman.state(doc, now)
  local startTime, endTime = bounds(state.week)
  local showTime = state.claimed and 0 or richman.WEEK - richman.RUNS
  local data = { showRewards = list(SHOW), claim = state.tickets, showTime = showTime,
    status = state.claimed and 1 or 0 }
  return { startTime = startTime, endTime = endTime, showTime = showTime, aid = richman.AID, id = state.week,
    data = json.encode(data) }
end

--- A won battle earns a ticket while the activity runs.
function richman.afterBattle(doc, now, win)
  local state = richman.state(doc, now)
  local _, endTime = bounds(state.week)
  if win and now < endTime then state.tickets = state.tickets + 1 end
end

--- The claim after the end: the tickets' prize, once.
function richman.claim(doc, now)
  local state = richman.state(doc, now)
  local _, endTime = bounds(state.week)
  if now < endTime then return nil, richman.NOT_ENDED, "the activity still runs" end
  if state.claimed then return nil, goods.ALREADY_CLAIMED, "already claimed" end
  for _, row in ipairs(PRIZES) do
    if state.tickets >= row.tickets then
      state.claimed = true
      local answer = goods.grant(doc, list(row.prizes))
      answer.unReceiveType = richman.GRANT
      return answer
    end
  end
  return nil, richman.NO_TICKETS, "no tickets"
end

return richman
