-- The ranked contests: the tournaments and the time rank. A tournament runs in one of
-- the day's windows of the tournament table (UTC hours on the server's clock); a player
-- with enough cups joins it for its ticket of coins, and while it runs every battle the
-- player finishes adds the battle's stars to the player's points (a battle's count
-- too). The time rank runs for the week and counts every player with its cups. The
-- ranking is every taking part player by points, most first, ties to the older account;
-- prizes by place are the rank prize table's. A like for another row of the running
-- tournament earns the liker a few coins, once a row.
local goods = require("goods")
local weekly = require("weekly")

local contests = {}

contests.TIME_RANK, contests.TOURNAMENT = 7, 15
contests.TIME_RANK_CUPS = 1400
contests.MAX_ROWS = 100
contests.LIKE_COINS = 10
contests.NOT_RUNNING, contests.ALREADY_JOINED, contests.TOO_FEW_CUPS, contests.BAD_LIKE = 4122, 4123, 4124, 4125

local HOUR, DAY = 3600000, 86400000

local function rows(name)
  return tables["Configs/" .. name] or tables[name] or {}
end

local function goodsOf(text)
  local list = json.array()
  for id, count in string.gmatch(text or "", "(%d+),(%d+)") do
    list[#list + 1] = { id = tonumber(id), count = tonumber(count) }
  end
  return list
end

--- The prizes of each place of an activity kind, first place first.
local function placePrizes(kind)
  local places = {}
  for _, row in ipairs(rows("rank_prize_config")) do
    if row.activity == kind then places[#places + 1] = row end
  end
  table.sort(places, function(a, b) return a.rank < b.rank end)
  return places
end

--- The windows of the day that `now` falls in, each as the table row and its bounds.
function contests.windows(now)
  local day = now - now % DAY
  local list = {}
  for _, row in ipairs(rows("tournament_config")) do
    local start = day + row.start_hour * HOUR
    list[#list + 1] = { row = row, startTime = start, endTime = start + row.hours * HOUR,
      key = string.format("T%d-%d", row.id, day // DAY) }
  end
  table.sort(list, function(a, b) return a.startTime < b.startTime end)
  return list
end

--- The tournament window running at `now`, or nil.
function contests.running(now)
  for _, window in ipairs(contests.windows(now)) do
    if now >= window.startTime and now < window.endTime then return window end
  end
  return nil
end

local function tournamentConfig(window)
  local row = window.row
  local modes = json.array()
  for mode in string.gmatch(row.modes or "", "%d+") do modes[#modes + 1] = tonumber(mode) end
  local rewards = json.array()
  for _, place in ipairs(placePrizes(contests.TOURNAMENT)) do
    rewards[#rewards + 1] = { rank = place.rank, rewardList = goodsOf(place.item) }
  end
  return { id = row.id, type = row.type, startTime = window.startTime, endTime = window.endTime,
    duration = row.hours * 60, cupLimit = row.cup_limit, modeList = modes, playersNum = row.players,
    minLevel = row.min_level, maxLevel = row.max_level, winReward = row.win_reward, onfire = 0,
    ticket = row.ticket, multiTicket = row.multi_ticket, rewardList = rewards, robotConfig = "" }
end

-- Each contest: where an account keeps its entry, the key of the running round, and
-- whether an account without an entry takes part (the time rank's players all do).
local KINDS = {
  [contests.TOURNAMENT] = {
    field = "tournament",
    round = function(now)
      local window = contests.running(now)
      return window and window.key
    end,
  },
  [contests.TIME_RANK] = {
    field = "timeRank",
    round = function(now) return "W" .. weekly.index(now) end,
    auto = function(doc) return (doc.maxCup or 0) >= contests.TIME_RANK_CUPS end,
  },
}

--- The account's entry in the running round of `kind`, or nil; `make` creates it.
local function entry(doc, kind, now, make)
  local contest = KINDS[kind]
  local round = contest.round(now)
  if not round then return nil end
  local held = doc[contest.field]
  if held and held.round == round then return held end
  if make or (contest.auto and contest.auto(doc)) then
    held = { round = round, value = 0, totalValue = 0, likes = json.array() }
    if make then doc[contest.field] = held end
    return held
  end
  return nil
end

--- The likes each player's row got in `round`, by uid, counted once over every account.
local function likeCounts(round, field)
  local counts = {}
  for _, player in ipairs(players()) do
    local held = player.account[field]
    if held and held.round == round then
      for _, liked in ipairs(held.likes or {}) do counts[liked] = (counts[liked] or 0) + 1 end
    end
  end
  return counts
end

--- The running round's ranking of `kind`: every row in place order, and the caller's.
function contests.ranking(kind, selfUid, selfDoc, now)
  local contest = KINDS[kind]
  local round = contest.round(now)
  local entries, likes = {}, likeCounts(round, contest.field)
  for order, player in ipairs(players()) do
    local doc = player.uid == selfUid and selfDoc or player.account
    local held = entry(doc, kind, now, false)
    if held then
      entries[#entries + 1] = { order = order, row = { uid = player.uid, nickName = doc.nickName or "",
        icon = doc.icon or "", value = held.value, totalValue = held.totalValue,
        likeNum = likes[player.uid] or 0, monthlyCardLevel = 0 } }
    end
  end
  table.sort(entries, function(a, b)
    if a.row.value ~= b.row.value then return a.row.value > b.row.value end
    return a.order < b.order
  end)
  local list, own = json.array(), nil
  for place, item in ipairs(entries) do
    item.row.rankNum = place
    if place <= contests.MAX_ROWS then list[#list + 1] = item.row end
    if item.row.uid == selfUid then own = item.row end
  end
  return list, own
end

local function prizeLists(kind)
  local list = json.array()
  for _, place in ipairs(placePrizes(kind)) do list[#list + 1] = goodsOf(place.item) end
  return list
end

--- The tournaments as a running-activity record: the day's windows, the running one's
--- ranking, the caller's row (absent until it joins) and the prizes by place.
function contests.tournamentRecord(doc, uid, now)
  local windows, list = contests.windows(now), json.array()
  for _, window in ipairs(windows) do list[#list + 1] = tournamentConfig(window) end
  local rankList, own = contests.ranking(contests.TOURNAMENT, uid, doc, now)
  local running = contests.running(now)
  local first, last = windows[1], windows[#windows]
  return {
    activityId = contests.TOURNAMENT,
    beginTime = first and first.startTime or 0, endTime = last and last.endTime or 0,
    activityInfo = { id = running and running.key or "", title = "Tournament",
      startTime = running and running.startTime or 0, endTime = running and running.endTime or 0,
      tournamentList = list, rankList = rankList, entireRankList = rankList, selfRank = own,
      rankNum = own and own.rankNum or 0, rewardRankList = prizeLists(contests.TOURNAMENT) },
  }
end

--- The time rank of the week; nil for a player below its cups.
function contests.timeRankRecord(doc, uid, now)
  if (doc.maxCup or 0) < contests.TIME_RANK_CUPS then return nil end
  local index = weekly.index(now)
  local startTime = weekly.start(index)
  local rankList, own = contests.ranking(contests.TIME_RANK, uid, doc, now)
  return {
    activityId = contests.TIME_RANK, beginTime = startTime, endTime = startTime + weekly.LENGTH,
    activityInfo = { id = "R" .. index, title = "Time rank", startTime = startTime,
      endTime = startTime + weekly.LENGTH, rankList = rankList, entireRankList = rankList, selfRank = own,
      rankNum = own and own.rankNum or 0, modelList = json.array({ 0 }),
      rewardRankList = prizeLists(contests.TIME_RANK) },
  }
end

--- Joins the running tournament: enough cups, the ticket's coins, once a window.
function contests.join(doc, uid, now)
  local window = contests.running(now)
  if not window then return nil, contests.NOT_RUNNING, "no tournament runs" end
  if entry(doc, contests.TOURNAMENT, now, false) then return nil, contests.ALREADY_JOINED, "already joined" end
  if (doc.maxCup or 0) < window.row.cup_limit then return nil, contests.TOO_FEW_CUPS, "too few cups" end
  if (doc.coin or 0) < window.row.ticket then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
  doc.coin = doc.coin - window.row.ticket
  entry(doc, contests.TOURNAMENT, now, true)
  local record = contests.tournamentRecord(doc, uid, now)
  record.coin = doc.coin
  return record
end

--- A like for another player's row of the running tournament, once a row.
function contests.like(doc, uid, now, likeUid)
  local held = entry(doc, contests.TOURNAMENT, now, false)
  if not held then return nil, contests.NOT_RUNNING, "not in the running tournament" end
  if type(likeUid) ~= "string" or likeUid == uid then return nil, contests.BAD_LIKE, "no such row" end
  local rankList = contests.ranking(contests.TOURNAMENT, uid, doc, now)
  local listed = false
  for _, row in ipairs(rankList) do
    if row.uid == likeUid then listed = true end
  end
  if not listed then return nil, contests.BAD_LIKE, "no such row" end
  for _, liked in ipairs(held.likes) do
    if liked == likeUid then return nil, goods.ALREADY_CLAIMED, "already liked" end
  end
  held.likes[#held.likes + 1] = likeUid
  return { productModel = goods.grant(doc, json.array({ { id = goods.COINS, count = contests.LIKE_COINS } })) }
end

--- A finished battle: its stars go to the running tournament the player joined and to
--- the time rank; each counts the battle.
function contests.afterBattle(doc, now, win, stars)
  for _, kind in ipairs({ contests.TOURNAMENT, contests.TIME_RANK }) do
    local held = entry(doc, kind, now, false)
    if held then
      doc[KINDS[kind].field] = held -- a time rank entry is kept from its first battle on
      held.totalValue = held.totalValue + 1
      if win then held.value = held.value + (stars or 0) end
    end
  end
end

return contests
