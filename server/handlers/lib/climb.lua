-- The ladder event: a weekly climb in which battles earn points; the points reach the
-- steps of two tracks one after the other (the first ladder, then the second), each
-- step's prize claimed once, in order. The steps, their prizes and the tasks that earn
-- points are the game's tables; the client counts a battle's points from the tasks and
-- reports them once the battle is over.
local goods = require("goods")
local weekly = require("weekly")

local climb = {}

climb.ACTIVITY = 16         -- the activity kind of the ladder event
climb.THEMES = { 1, 2 }     -- the looks of the two ladders (papa_ladder_config ids)
climb.MAX_BATTLE_POINTS = 200
climb.BAD_SCORE = 4121
climb.MAX_RANK = 50         -- the rows of the friends' ranking

local function table_(name)
  return tables["Configs/" .. name] or tables[name] or {}
end

--- The prize text "id,count;id,count" as goods.
function climb.prizes(text)
  local list = json.array()
  for id, count in string.gmatch(text or "", "(%d+),(%d+)") do
    list[#list + 1] = { id = tonumber(id), count = tonumber(count) }
  end
  return list
end

--- The steps in the order they are reached.
function climb.steps()
  local steps = {}
  for _, row in ipairs(table_("papa_ladder_reward_config")) do steps[#steps + 1] = row end
  table.sort(steps, function(a, b) return a.id < b.id end)
  return steps
end

--- The player's event state of the running week.
function climb.state(doc, now)
  return weekly.state(doc, "climbLadder", now, function(index)
    return { week = index, integral = 0, receive = 0 }
  end)
end

local function bounds(index)
  local start = weekly.start(index)
  return start, start + weekly.LENGTH
end

--- The player's state as the client reads it.
function climb.userData(doc, uid, now)
  local state = climb.state(doc, now)
  local _, endTime = bounds(state.week)
  return { configId = climb.THEMES[1], gid = "15", id = state.week, integral = state.integral,
    receive = state.receive, resetTime = endTime, uid = uid }
end

local function rewardsOf(ladder)
  local list = json.array()
  for _, row in ipairs(climb.steps()) do
    if row.ladder == ladder then
      local prize = climb.prizes(row.item)[1] or { id = 0, count = 0 }
      list[#list + 1] = { id = row.id, rewardId = prize.id, count = prize.count, integral = row.integral,
        schedule = 0 }
    end
  end
  return list
end

local function tasks()
  local list = json.array()
  for _, row in ipairs(table_("papa_ladder_task_config")) do
    list[#list + 1] = { id = row.id, type = row.type, score = row.score, param = row.param }
  end
  return list
end

--- The event as a running-activity record: its week, both tracks and the tasks.
function climb.record(doc, now)
  local state = climb.state(doc, now)
  local startTime, endTime = bounds(state.week)
  return {
    activityId = climb.ACTIVITY, beginTime = startTime, endTime = endTime,
    activityInfo = { id = "L" .. state.week, title = "Ladder", startTime = startTime, endTime = endTime,
      climbId = state.week, themeIds = json.array(climb.THEMES), rewards1 = rewardsOf(1),
      rewards2 = rewardsOf(2), tasks = tasks() },
  }
end

--- Adds a battle's points: a whole number from 0 to MAX_BATTLE_POINTS.
function climb.addPoints(doc, now, score)
  if math.type(score) ~= "integer" or score < 0 or score > climb.MAX_BATTLE_POINTS then
    return nil, climb.BAD_SCORE, "points must be a whole number from 0 to " .. climb.MAX_BATTLE_POINTS
  end
  local state = climb.state(doc, now)
  state.integral = state.integral + score
  return { integral = state.integral }
end

--- Claims the prize of step `level`: the next unclaimed one, once the points reach it.
function climb.claim(doc, now, level)
  local state = climb.state(doc, now)
  local steps = climb.steps()
  local step = math.type(level) == "integer" and steps[level] or nil
  if not step then return nil, goods.NO_SUCH_GOODS, "no such step" end
  if level <= state.receive then return nil, goods.ALREADY_CLAIMED, "already claimed" end
  if level ~= state.receive + 1 then return nil, goods.NOT_REACHED, "an earlier step waits" end
  if state.integral < step.integral then return nil, goods.NOT_REACHED, "step not reached" end
  state.receive = level
  return goods.grant(doc, climb.prizes(step.item))
end

--- The points of the running week of every player, most first (ties: older first),
--- the caller included as its account is now.
function climb.rank(selfUid, selfDoc, now)
  local week = weekly.index(now)
  local entries = {}
  for order, player in ipairs(players()) do
    local doc = player.uid == selfUid and selfDoc or player.account
    local state = doc.climbLadder
    local points = state and state.week == week and state.integral or 0
    if points > 0 or player.uid == selfUid then
      entries[#entries + 1] = { order = order, row = { uid = player.uid, integral = points,
        nickName = doc.nickName or "", icon = doc.icon or "", city = doc.city or "", monthlyCardLevel = 0 } }
    end
  end
  table.sort(entries, function(a, b)
    if a.row.integral ~= b.row.integral then return a.row.integral > b.row.integral end
    return a.order < b.order
  end)
  local rows = json.array()
  for i = 1, math.min(#entries, climb.MAX_RANK) do rows[i] = entries[i].row end
  return { friendRank = rows }
end

return climb
