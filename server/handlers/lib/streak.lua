-- The win streak: a weekly activity in which battles won in a row climb a ladder of
-- prizes. Each step is claimed once it is reached; three lost battles lock the
-- streak until the player unlocks it again for coins. The battles are the server's
-- to count: the settlement reports each result here.
local goods = require("goods")
local weekly = require("weekly")

local streak = {}

streak.ACTIVITY = 13       -- the activity kind of the win streak
streak.GRANT = 32          -- the grant's source, a commodity type
streak.LENGTH = weekly.LENGTH
streak.MAX_LOSSES = 3
streak.UNLOCK_COINS = 100
streak.LOCKED = 4110
streak.NOT_LOCKED = 4111

-- The ladder: the wins in a row each step needs and its prize {id, count}.
streak.STEPS = {
  { wins = 1, prize = { 1, 100 } },
  { wins = 2, prize = { 4, 1 } },
  { wins = 3, prize = { 203, 3 } },
  { wins = 5, prize = { 1, 300 } },
  { wins = 7, prize = { 5, 1 } },
}

-- States of the streak (`winsType`).
local RUNNING, LOCKED, DONE = 0, 1, 2

local function bounds(index)
  local start = weekly.start(index)
  return start, start + streak.LENGTH
end

--- The player's streak of the running week; a new week starts a fresh one.
function streak.state(doc, now)
  return weekly.state(doc, "winStreak", now, function(index)
    return { week = index, winCount = 0, failCount = 0, receiveStatus = 0, winsType = RUNNING }
  end)
end

--- The streak as a running-activity record.
function streak.record(doc, now)
  local state = streak.state(doc, now)
  local startTime, endTime = bounds(state.week)
  local rewards = json.array()
  for i, step in ipairs(streak.STEPS) do
    rewards[i] = { level = step.wins, id = step.prize[1], count = step.prize[2], rewardBottom = i }
  end
  return {
    activityId = streak.ACTIVITY, beginTime = startTime, endTime = endTime,
    activityInfo = {
      id = "W" .. state.week, startTime = startTime, endTime = endTime, title = "Win streak",
      winCount = state.winCount, failCount = state.failCount, winsType = state.winsType,
      receiveStatus = state.receiveStatus, winsId = state.week, maxLevel = streak.MAX_LOSSES,
      unlockCoins = streak.UNLOCK_COINS, rewardList = rewards,
    },
  }
end

--- A settled battle: a win climbs while the streak runs, a loss counts towards the lock.
function streak.afterBattle(doc, now, win)
  local state = streak.state(doc, now)
  if state.winsType ~= RUNNING then return end
  if win then
    state.winCount = state.winCount + 1
    return
  end
  state.failCount = state.failCount + 1
  if state.failCount >= streak.MAX_LOSSES then state.winsType = LOCKED end
end

--- Claims the next step's prize once the wins reach it.
function streak.claim(doc, now)
  local state = streak.state(doc, now)
  local step = streak.STEPS[state.receiveStatus + 1]
  if not step then return nil, goods.ALREADY_CLAIMED, "every step claimed" end
  if state.winCount < step.wins then return nil, goods.NOT_REACHED, "step not reached" end
  state.receiveStatus = state.receiveStatus + 1
  if state.receiveStatus == #streak.STEPS then state.winsType = DONE end
  local answer = goods.grant(doc, json.array({ { id = step.prize[1], count = step.prize[2] } }))
  answer.unReceiveType = streak.GRANT
  return answer
end

--- Unlocks a streak that its losses locked, for coins; the losses start again from 0.
function streak.unlock(doc, now)
  local state = streak.state(doc, now)
  if state.winsType ~= LOCKED then return nil, streak.NOT_LOCKED, "the streak is not locked" end
  if (doc.coin or 0) < streak.UNLOCK_COINS then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
  doc.coin = doc.coin - streak.UNLOCK_COINS
  state.failCount = 0
  state.winsType = RUNNING
  return { coin = doc.coin }
end

return streak
