-- The ladder season and its pass. Seasons follow one another every four weeks from
-- the first one's start (UTC). The pass is a ladder of levels, each with one prize on
-- the free track and one on the premium track, which coins unlock for the season;
-- stars won in battles raise the level. When a season ends the player's cups above
-- the reset line fall back to it and earn a prize, claimed once in the new season.
local goods = require("goods")

local season = {}

season.EPOCH = 1767225600000        -- 2026-01-01 00:00 UTC, the first season's start
season.LENGTH = 28 * 86400000
season.LEVEL_STARS = 2              -- stars from one level to the next
season.UNLOCK_COINS = 500           -- coins the premium track costs
season.PRIVILEGE = 16               -- the premium track's marker; it grants nothing itself
season.RESET_CUPS = 400             -- cups above this fall back to it at a season's end
season.UNLOCK_CUPS = 200            -- best cups from which the pass is offered (and taught)
season.NOT_UNLOCKED = 4108
season.NO_SEASON_END = 4109

-- The prizes of each level, {id, count}: the free track, then the premium one.
season.LEVELS = {
  { free = { 1, 100 }, pay = { 16, 1 } },
  { free = { 203, 2 }, pay = { 4, 2 } },
  { free = { 2, 1 }, pay = { 1, 300 } },
  { free = { 1, 150 }, pay = { 205, 3 } },
  { free = { 4, 1 }, pay = { 6, 1 } },
  { free = { 900, 1 }, pay = { 5, 1 } },
  { free = { 1, 200 }, pay = { 3, 1 } },
  { free = { 206, 2 }, pay = { 102, 1 } },
  { free = { 6, 1 }, pay = { 1, 500 } },
  { free = { 1, 300 }, pay = { 208, 5 } },
}

--- The number of the season running at `now` (1 for the first) and its bounds.
function season.index(now)
  return (now - season.EPOCH) // season.LENGTH + 1
end

function season.bounds(index)
  local start = season.EPOCH + (index - 1) * season.LENGTH
  return start, start + season.LENGTH
end

--- The player's pass of the running season; a new season starts an empty one.
function season.pass(doc, now)
  local index = season.index(now)
  local pass = doc.seasonPass
  if not pass or pass.season ~= index then
    pass = { season = index, stars = 0, total = pass and pass.total or 0, vip = false,
      free = json.array(), paid = json.array() }
    doc.seasonPass = pass
  end
  return pass
end

--- The highest level reached: level 1 from the start, one more every LEVEL_STARS stars.
function season.level(pass)
  return math.min(#season.LEVELS, pass.stars // season.LEVEL_STARS + 1)
end

local function rewardList(track)
  local list = json.array()
  for level, row in ipairs(season.LEVELS) do
    local prize = row[track]
    list[#list + 1] = { level = level, id = prize[1], count = prize[2], rewardBottom = 0 }
  end
  return list
end

--- The pass as the season pass screen reads it.
function season.passInfo(doc, now)
  local pass = season.pass(doc, now)
  local index = season.index(now)
  local startTime, endTime = season.bounds(index)
  return {
    activeInfo = {
      id = "S" .. index, title = "Season " .. index, startTime = startTime, endTime = endTime,
      unlockCoins = season.UNLOCK_COINS, exchangeConis = 0, maxCollectCoins = 0,
      unlockMaxLevel = #season.LEVELS, nextUnlockMaxLevel = #season.LEVELS, nextUnlockTime = endTime,
      vipRate = "", rewardFreeList = rewardList("free"), rewardList = rewardList("pay"),
    },
    coinsPool = 0,
    currentLevel = season.level(pass),
    userInfo = {
      deblocking = 0, isVIP = pass.vip, receiveFreeList = pass.free, receiveList = pass.paid,
      totalStar = pass.total, seasonPassStar = pass.stars, bankBoxCoins = 0,
      unlockSeasonPass = season.UNLOCK_CUPS,
    },
  }
end

local function has(list, value)
  for _, v in ipairs(list) do
    if v == value then return true end
  end
  return false
end

--- Claims the prize of `level` on the premium (`isVIP`) or the free track.
function season.claim(doc, now, level, isVIP)
  local pass = season.pass(doc, now)
  local row = math.type(level) == "integer" and season.LEVELS[level] or nil
  if not row then return nil, goods.NO_SUCH_GOODS, "no such level" end
  if level > season.level(pass) then return nil, goods.NOT_REACHED, "level not reached" end
  if isVIP and not pass.vip then return nil, season.NOT_UNLOCKED, "premium track locked" end
  local claimed = isVIP and pass.paid or pass.free
  if has(claimed, level) then return nil, goods.ALREADY_CLAIMED, "already claimed" end
  claimed[#claimed + 1] = level
  local prize = isVIP and row.pay or row.free
  local prizes = json.array()
  if prize[1] ~= season.PRIVILEGE then prizes[1] = { id = prize[1], count = prize[2] } end
  local answer = goods.grant(doc, prizes)
  answer.unReceiveType = 10 -- the season pass's grants
  return answer
end

--- Unlocks the premium track of the running season for its coins; the answer is the
--- pass as it now stands, with the player's new coin total.
function season.unlock(doc, now)
  local pass = season.pass(doc, now)
  if pass.vip then return nil, goods.ALREADY_CLAIMED, "already unlocked" end
  if (doc.coin or 0) < season.UNLOCK_COINS then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
  doc.coin = doc.coin - season.UNLOCK_COINS
  pass.vip = true
  local answer = season.passInfo(doc, now)
  answer.coin = doc.coin
  return answer
end

--- What a battle adds: the stars a win earned go to the pass; the player is marked as
--- playing this season, so that its end is reckoned.
function season.afterBattle(doc, now, win, stars)
  local pass = season.pass(doc, now)
  if win then
    pass.stars = pass.stars + (stars or 0)
    pass.total = pass.total + (stars or 0)
  end
  doc.ladderSeason = doc.ladderSeason or season.index(now)
end

-- Season-end prizes by the cups the player had: the first row whose floor is reached.
local END_PRIZES = {
  { cups = 800, prizes = { { 1, 600 }, { 5, 1 }, { 3, 1 } } },
  { cups = 400, prizes = { { 1, 400 }, { 4, 2 } } },
  { cups = 100, prizes = { { 1, 200 }, { 4, 1 } } },
  { cups = 0, prizes = { { 1, 100 } } },
}

local function endPrizes(cups)
  for _, row in ipairs(END_PRIZES) do
    if cups >= row.cups then
      local list = json.array()
      for i, prize in ipairs(row.prizes) do list[i] = { id = prize[1], count = prize[2] } end
      return list
    end
  end
  return json.array()
end

--- The season that ended for the player and is not yet settled, or nil: its number,
--- bounds, the cups it ended with and its prizes.
function season.ended(doc, now)
  local played = doc.ladderSeason
  if not played or played >= season.index(now) then return nil end
  local startTime, endTime = season.bounds(played)
  return { season = played, startTime = startTime, endTime = endTime, cups = doc.cup or 0,
    maxCup = doc.maxCup or 0, prizes = endPrizes(doc.cup or 0) }
end

--- The ended season as the season-end popup reads it: a running-activity record.
function season.endRecord(doc, now)
  local ended = season.ended(doc, now)
  if not ended then return nil end
  local newCups = math.min(ended.cups, season.RESET_CUPS)
  local rewards = json.array()
  for i, prize in ipairs(ended.prizes) do
    rewards[i] = { level = 1, id = prize.id, count = prize.count, rewardBottom = 0 }
  end
  return {
    activityId = 2, beginTime = ended.startTime, endTime = ended.endTime,
    activityInfo = { id = "S" .. ended.season, title = "Season " .. ended.season, startTime = ended.startTime,
      endTime = ended.endTime, maxCrown = ended.cups, recoverCup = newCups, joinCrown = season.index(now),
      rewardList = rewards },
  }
end

--- Settles the ended season: grants its prizes, lowers the cups to the reset line and
--- starts the player in the running season.
function season.reset(doc, now)
  local ended = season.ended(doc, now)
  if not ended then return nil, season.NO_SEASON_END, "no season to settle" end
  doc.cup = math.min(doc.cup or 0, season.RESET_CUPS)
  doc.ladderSeason = season.index(now)
  local answer = goods.grant(doc, ended.prizes)
  answer.unReceiveType = 31 -- a new season's grants
  answer.cup = doc.cup
  return answer
end

return season
