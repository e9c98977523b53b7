-- The grand total: a weekly activity of the second generation. Every battle earns
-- points (more for a win); each milestone the points reach is claimed once for its
-- prize. Its entry carries its own data as JSON text: the points, and each milestone's
-- points, prize and state (0 not reached, 1 to claim, 2 claimed).
local goods = require("goods")
local weekly = require("weekly")

local grandtotal = {}

grandtotal.AID = 18
grandtotal.GRANT = 35       -- the claim's grant source, a commodity type
grandtotal.WIN_POINTS = 3
grandtotal.LOSS_POINTS = 1
grandtotal.NOTHING_TO_CLAIM = 4152

-- The milestones, in order: the points each needs and what it gives.
grandtotal.MILESTONES = {
  { points = 3, prizes = { { id = 1, count = 300 } } },
  { points = 6, prizes = { { id = 4, count = 2 } } },
  { points = 10, prizes = { { id = 105, count = 2 } } },
  { points = 15, prizes = { { id = 1, count = 1000 } } },
}

--- The player's points and claimed milestones of the running week.
function grandtotal.state(doc, now)
  return weekly.state(doc, "grandTotal", now, function(index)
    return { week = index, points = 0, claimed = json.array() }
  end)
end

local function claimed(state, i)
  for _, k in ipairs(state.claimed) do
    if k == i then return true end
  end
  return false
end

local function status(state, i)
  if claimed(state, i) then return 2 end
  return state.points >= grandtotal.MILESTONES[i].points and 1 or 0
end

--- The activity's entry as the activity cache keeps it.
function grandtotal.entry(doc, now)
  local state = grandtotal.state(doc, now)
  local rewards = json.array()
  for i, milestone in ipairs(grandtotal.MILESTONES) do
    local prizes = json.array()
    for k, prize in ipairs(milestone.prizes) do prizes[k] = { id = prize.id, count = prize.count } end
    rewards[i] = { value = milestone.points, rewards = prizes, status = status(state, i) }
  end
  local startTime = weekly.start(state.week)
  local data = { claim = state.points, progressRewards = rewards, unlockCup = 0 }
  return { startTime = startTime, endTime = startTime + weekly.LENGTH, showTime = 0, aid = grandtotal.AID,
    id = state.week, data = json.encode(data) }
end

--- Every finished battle earns points while the week runs.
function grandtotal.afterBattle(doc, now, win)
  local state = grandtotal.state(doc, now)
  state.points = state.points + (win and grandtotal.WIN_POINTS or grandtotal.LOSS_POINTS)
end

--- Claims milestone `index` (from 0), or the first one to claim when none is named.
function grandtotal.claim(doc, now, index)
  local state = grandtotal.state(doc, now)
  local chosen
  if math.type(index) == "integer" and index >= 0 then
    chosen = index + 1
    if not grandtotal.MILESTONES[chosen] then return nil, goods.NO_SUCH_GOODS, "no such milestone" end
  else
    for i = 1, #grandtotal.MILESTONES do
      if status(state, i) == 1 then
        chosen = i
        break
      end
    end
    if not chosen then return nil, grandtotal.NOTHING_TO_CLAIM, "nothing to claim" end
  end
  local now_status = status(state, chosen)
  if now_status == 2 then return nil, goods.ALREADY_CLAIMED, "already claimed" end
  if now_status == 0 then return nil, goods.NOT_REACHED, "milestone not reached" end
  state.claimed[#state.claimed + 1] = chosen
  local prizes = json.array()
  for k, prize in ipairs(grandtotal.MILESTONES[chosen].prizes) do prizes[k] = { id = prize.id, count = prize.count } end
  local answer = goods.grant(doc, prizes)
  answer.unReceiveType = grandtotal.GRANT
  return answer
end

return grandtotal
