-- The ranked contests: the tournaments and the time rank. A tournament runs in one of
-- the day's windows of the tournament table (UTC hours on the server's clock); a player
-- with enough cups joins it for its ticket of coins and is drawn into a knock-out
-- bracket of the table's number of players: the window's other entrants, then robots.
-- The player fights its opponent of each round (a robot battle under the opponent's
-- name); the other pairs of the bracket are decided by the draw when the player's
-- round ends. A loss, or the window's end, puts the player out; the place is where it
-- went out (winner first, the final's loser second, the semi-finals' losers third...),
-- and the place's prizes of the rank prize table are granted on the spot. The time
-- rank runs for the week and counts every player with its cups. The ranking is every
-- taking part player by rounds won, then points, most first, ties to the older
-- account. A like for another row of the running tournament earns the liker a few
-- coins, once a row.
local goods = require("goods")
local rules = require("rules")
local weekly = require("weekly")

local contests = {}

contests.TIME_RANK, contests.TOURNAMENT = 7, 15
contests.TIME_RANK_CUPS = 1400
contests.MAX_ROWS = 100
contests.LIKE_COINS = 10
contests.NOT_RUNNING, contests.ALREADY_JOINED, contests.TOO_FEW_CUPS, contests.BAD_LIKE = 4122, 4123, 4124, 4125
contests.NO_ROUND = 4126 -- the player has no round left to fight
-- The battle kind of a tournament round, as the client's sign-up names it.
contests.ROUND_BATTLE = 5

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
        likeNum = likes[player.uid] or 0, monthlyCardLevel = 0 }, wins = held.wins or 0 }
    end
  end
  table.sort(entries, function(a, b)
    if a.wins ~= b.wins then return a.wins > b.wins end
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

-- ---- The knock-out bracket -----------------------------------------------------------

--- The bracket's size: the table's number of players, down to a power of two (two at least).
local function bracketSize(row)
  local size = 2
  while size * 2 <= (row.players or 2) do size = size * 2 end
  return size
end

--- Draws the player's bracket: its own seat first, then the window's other entrants in
--- account order, then robots; all but the player's seat are shuffled, so the first
--- opponent is the draw's. `alive` holds the seats still in, neighbours paired.
local function drawBracket(doc, uid, window)
  local size = bracketSize(window.row)
  local seats = json.array()
  seats[1] = { uid = uid, nickName = doc.nickName or "", cup = doc.cup or 0 }
  for _, player in ipairs(players()) do
    if #seats >= size then break end
    local held = player.account.tournament
    if player.uid ~= uid and held and held.round == window.key then
      seats[#seats + 1] = { uid = player.uid, nickName = player.account.nickName or "", cup = player.account.cup or 0 }
    end
  end
  local names, first = rules.robotNames, random(0, #rules.robotNames - 1)
  while #seats < size do
    local n = #seats
    seats[n + 1] = { uid = "robot-" .. n, nickName = names[(first + n) % #names + 1], robot = true,
      cup = math.max(0, (doc.cup or 0) + random(-40, 40)) }
  end
  for i = size, 3, -1 do
    local j = random(2, i)
    seats[i], seats[j] = seats[j], seats[i]
  end
  local alive = json.array()
  for i = 1, size do alive[i] = i end
  return { seats = seats, alive = alive }
end

--- The place of a player who goes out of a round of `left` players: the round's
--- losers share the place after its winners (the final's loser is second).
local function placeOut(left)
  return left // 2 + 1
end

--- The prizes of a finishing place: the rank prize table's last row at or above it, so
--- that places the table skips (the semi-finals' two losers share third) share the row
--- above them; none without a row.
local function prizesOf(place)
  local prizes = json.array()
  for _, row in ipairs(placePrizes(contests.TOURNAMENT)) do
    if row.rank <= place then prizes = goodsOf(row.item) end
  end
  return prizes
end

local function finish(held, place)
  held.place = place
  held.prize = prizesOf(place)
  held.claimed = #held.prize == 0
end

--- The player's round is over: a win takes it on, and the draw decides the bracket's
--- other pairs; a loss puts it out at that round's place.
local function endRound(held, won)
  local bracket = held.bracket
  local left = #bracket.alive
  if not won then return finish(held, placeOut(left)) end
  local winners = json.array({ 1 })
  for i = 3, left, 2 do
    winners[#winners + 1] = bracket.alive[random(0, 1) == 0 and i or i + 1]
  end
  bracket.alive = winners
  if #winners == 1 then finish(held, 1) end
end

--- An entry whose window closed while the player was still in: the round it did not
--- fight counts as lost, so its place (and prize) is fixed all the same.
local function closeLapsed(doc, now)
  local held = doc.tournament
  if not held or not held.bracket or held.place then return end
  local window = contests.running(now)
  if window and window.key == held.round then return end
  finish(held, #held.bracket.alive == 1 and 1 or placeOut(#held.bracket.alive))
end

--- The player's bracket as the hall shows it: the round's size, the opponent, the
--- place and prizes once out; nil without an entry worth showing (none, or a closed
--- window's whose prize was claimed).
local function bracketView(doc, now)
  closeLapsed(doc, now)
  local held, window = doc.tournament, contests.running(now)
  if not held or not held.bracket then return nil end
  local current = window and window.key == held.round
  if not current and held.claimed then return nil end
  local bracket = held.bracket
  local view = { round = held.round, players = #bracket.alive, wins = held.wins or 0, seats = bracket.seats }
  if held.place then
    view.place, view.rewardList, view.claimed = held.place, held.prize, held.claimed
  else
    view.opponent = bracket.seats[bracket.alive[2]]
  end
  return view
end

--- Grants the unclaimed prize of a finished entry; the goods answer, or nil.
local function grantPrize(doc, held)
  if not held or not held.place or held.claimed then return nil end
  held.claimed = true
  return goods.grant(doc, held.prize)
end

--- The place prize of the player's finished bracket (`rank` must name its place): the
--- goods answer.
function contests.claimPlace(doc, now, rank)
  closeLapsed(doc, now)
  local held = doc.tournament
  if not held or not held.place then return nil, contests.NO_ROUND, "no finished tournament" end
  if rank ~= held.place then return nil, contests.NO_ROUND, "not the player's place" end
  if held.claimed then return nil, goods.ALREADY_CLAIMED, "already claimed" end
  return grantPrize(doc, held)
end

--- The player's next round, {opponent, round}, or nil and the refusal; the battle's
--- start keeps the round, so that its settlement decides it.
function contests.startRound(doc, now)
  closeLapsed(doc, now)
  local held = entry(doc, contests.TOURNAMENT, now, false)
  if not held or not held.bracket then return nil, contests.NOT_RUNNING, "not in the running tournament" end
  if held.place then return nil, contests.NO_ROUND, "out of the tournament" end
  return { opponent = held.bracket.seats[held.bracket.alive[2]], round = held.round }
end

--- The tournaments as a running-activity record: the day's windows, the running one's
--- ranking, the caller's row (absent until it joins), the prizes by place and the
--- caller's bracket (also a closed window's, while its prize waits to be claimed).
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
      rankNum = own and own.rankNum or 0, rewardRankList = prizeLists(contests.TOURNAMENT),
      bracket = bracketView(doc, now) },
  }
end

-- ---- The time rank's weeks ----------------------------------------------------------

--- The week of the player's time rank entry `held` is over: its place among that
--- week's players (each account's entry of the week, still held or already closed into
--- its last week's record) is fixed, ties to the older account, and the place's prizes
--- are granted at once.
local function closeWeek(doc, uid, held)
  local round, better, passedSelf = held.round, 0, false
  for _, player in ipairs(players()) do
    if player.uid == uid then
      passedSelf = true
    else
      local other = player.account.timeRank
      if not other or other.round ~= round then other = player.account.timeRankLast end
      if other and other.round == round
        and (other.value > held.value or (other.value == held.value and not passedSelf)) then
        better = better + 1
      end
    end
  end
  local place, prize = better + 1, json.array()
  for _, row in ipairs(placePrizes(contests.TIME_RANK)) do
    if row.rank == place then prize = goodsOf(row.item) end
  end
  doc.timeRankLast = { round = round, value = held.value, place = place, rewardList = prize,
    granted = #prize > 0 and goods.grant(doc, prize) or nil }
end

--- Closes the player's time rank entry of a week gone, once.
local function rollWeek(doc, uid, now)
  local held = doc.timeRank
  if not held or held.round == KINDS[contests.TIME_RANK].round(now) then return end
  closeWeek(doc, uid, held)
  doc.timeRank = nil
end

--- The player's last week: its place and prizes; the first time the panel shows it
--- (`handOver`), also the goods answer of the grant (with the holdings as they stand
--- now), for the flight home. The lists of every activity (the home page's, the login
--- sync's) name the place only: a grant they took would never fly.
local function lastWeekView(doc, handOver)
  local last = doc.timeRankLast
  if not last then return nil end
  local view = { round = last.round, place = last.place, value = last.value, rewardList = last.rewardList }
  if last.granted and handOver then
    view.productModel = goods.restate(doc, last.granted)
    last.granted = nil
  end
  return view
end

--- The time rank of the week; nil for a player below its cups. `handOver`: the read of
--- this one activity, which the panel makes, takes the last week's grant home.
function contests.timeRankRecord(doc, uid, now, handOver)
  rollWeek(doc, uid, now)
  if (doc.maxCup or 0) < contests.TIME_RANK_CUPS then return nil end
  local index = weekly.index(now)
  local startTime = weekly.start(index)
  local rankList, own = contests.ranking(contests.TIME_RANK, uid, doc, now)
  return {
    activityId = contests.TIME_RANK, beginTime = startTime, endTime = startTime + weekly.LENGTH,
    activityInfo = { id = "R" .. index, title = "Time rank", startTime = startTime,
      endTime = startTime + weekly.LENGTH, rankList = rankList, entireRankList = rankList, selfRank = own,
      rankNum = own and own.rankNum or 0, modelList = json.array({ 0 }),
      rewardRankList = prizeLists(contests.TIME_RANK), lastRank = lastWeekView(doc, handOver) },
  }
end

--- Joins the running tournament: enough cups, the ticket's coins, once a window; the
--- player is drawn into a bracket. A last tournament's unclaimed prize is granted first.
function contests.join(doc, uid, now)
  closeLapsed(doc, now)
  local window = contests.running(now)
  if not window then return nil, contests.NOT_RUNNING, "no tournament runs" end
  if entry(doc, contests.TOURNAMENT, now, false) then return nil, contests.ALREADY_JOINED, "already joined" end
  if (doc.maxCup or 0) < window.row.cup_limit then return nil, contests.TOO_FEW_CUPS, "too few cups" end
  if (doc.coin or 0) < window.row.ticket then return nil, goods.NOT_ENOUGH_COINS, "not enough coins" end
  local prize = grantPrize(doc, doc.tournament)
  doc.coin = doc.coin - window.row.ticket
  -- The prize's answer names the balance the player ends with, the ticket paid.
  if prize and prize.userProduct.coin >= 0 then prize.userProduct.coin = doc.coin end
  entry(doc, contests.TOURNAMENT, now, true).bracket = drawBracket(doc, uid, window)
  local record = contests.tournamentRecord(doc, uid, now)
  record.coin, record.productModel = doc.coin, prize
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

local function count(held, win, stars)
  held.totalValue = held.totalValue + 1
  if win then held.value = held.value + (stars or 0) end
end

--- A finished battle of player `uid` counts for the time rank: its stars, and the
--- battle (a week gone is closed first).
function contests.afterBattle(doc, uid, now, win, stars)
  rollWeek(doc, uid, now)
  local held = entry(doc, contests.TIME_RANK, now, false)
  if held then
    doc.timeRank = held -- a time rank entry is kept from its first battle on
    count(held, win, stars)
  end
end

--- A tournament round's battle of the bracket `round` is settled: it counts like any
--- battle, and for the tournament it decides the round, also when the window closed
--- while it was fought. A battle of an older bracket decides nothing.
function contests.afterRound(doc, uid, now, win, stars, round)
  contests.afterBattle(doc, uid, now, win, stars)
  local held = doc.tournament
  if not held or held.round ~= round or not held.bracket or held.place then return end
  count(held, win, stars)
  if win then held.wins = (held.wins or 0) + 1 end
  endRound(held, win)
end

return contests
