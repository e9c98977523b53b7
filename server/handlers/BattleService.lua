-- The settlements of battles: a robot battle once per room, and each side of a battle
-- between two players as its room ends it.
local rules = require("rules")
local season = require("season")
local streak = require("streak")
local richman = require("richman")
local grandtotal = require("grandtotal")
local contests = require("contests")
local lottery = require("lottery")
local stickers = require("stickers")
local piggy = require("piggy")
local offers = require("offers")

local BattleService = {}

local NO_SUCH_BATTLE = 4134
-- The battle-over result's win kinds: a battle given up is lost on a technicality.
local WIN, LOSE, TECHNICAL_LOSE = 2, 5, 6

local function stars(myScore, oppositeScore)
  if myScore >= 2 * math.max(oppositeScore, 1) then return 3 end
  if myScore >= oppositeScore * 3 // 2 then return 2 end
  return 1
end

--- One player's side of a finished battle: cups, coins and counters, then every
--- activity that counts battles. `tournament` is the bracket a round's battle decides.
--- Returns the cups won or lost, the coins won, the stars and whether the cups are a
--- new best.
local function settleSide(req, win, myScore, oppositeScore, tournament)
  local doc = req.account
  local settle = rules.settle
  local cupChange = win and settle.winCups or -math.min(doc.cup, settle.loseCups)
  local coins = win and settle.winCoins or settle.loseCoins
  doc.cup = doc.cup + cupChange
  local isHighScore = doc.cup > doc.maxCup
  doc.maxCup = math.max(doc.maxCup, doc.cup)
  doc.coin = doc.coin + coins
  doc.totalGameCount = doc.totalGameCount + 1
  doc.currentWinCount = win and doc.currentWinCount + 1 or 0
  if not win then doc.defeatedCount = doc.defeatedCount + 1 end
  local star = win and stars(myScore, oppositeScore) or 0
  season.afterBattle(doc, req.now, win, star)
  streak.afterBattle(doc, req.now, win)
  richman.afterBattle(doc, req.now, win)
  grandtotal.afterBattle(doc, req.now, win)
  if tournament then
    contests.afterRound(doc, req.uid, req.now, win, star, tournament)
  else
    contests.afterBattle(doc, req.uid, req.now, win, star)
  end
  lottery.afterBattle(doc, req.now, win)
  stickers.afterBattle(doc, win)
  piggy.afterBattle(doc, star)
  offers.afterBattle(doc, req.now)
  return cupChange, coins, star, isHighScore
end

--- Cups and coins for one side of a battle between two players; the battle rooms
--- call it for each side once, with that side's count of the scores.
function BattleService.settleMatch(req)
  local doc, body = req.account, req.body
  local myScore, oppositeScore = tonumber(body.myScore) or 0, tonumber(body.oppositeScore) or 0
  local cupChange, coins, star, isHighScore = settleSide(req, body.win == true, myScore, oppositeScore)
  return {
    rewardCup = cupChange,
    coins = coins,
    star = star,
    cup = doc.cup,
    maxCup = doc.maxCup,
    isHighScore = isHighScore,
  }
end

function BattleService.getMatchSettleInfo(req)
  local doc, body = req.account, req.body
  local battle = doc.battle
  if not battle or body.roomNo ~= battle.roomNo then return nil, NO_SUCH_BATTLE, "no such battle" end
  local myScore, oppositeScore = body.myScore, body.oppositeScore
  if math.type(myScore) ~= "integer" or math.type(oppositeScore) ~= "integer" then
    return nil, 400, "scores must be whole numbers"
  end

  local win = not body.concedeStatus and myScore > oppositeScore
  doc.battle = nil
  local cupChange, coins, star, isHighScore = settleSide(req, win, myScore, oppositeScore, battle.tournament)

  return {
    win = win,
    result = win and WIN or body.concedeStatus and TECHNICAL_LOSE or LOSE,
    star = star,
    cup = doc.cup,
    maxCup = doc.maxCup,
    rewardCup = cupChange,
    coins = coins,           -- the reward of this battle, not the balance
    rewardCoins = coins,
    reawrdRate = 1,
    settleType = 0,
    modeType = 0,
    modelType = battle.tournament and contests.ROUND_BATTLE or 0,
    cardId = battle.cardId,
    isHighScore = isHighScore,
    userFire = 0,
    fireCount = doc.fireCount,
    fireTime = 0,
    beginTime = battle.beginTime,
    endTime = req.now,
    ladderReward = "",
    protectStatus = false,
    round = 0,
    side = 0,
    currentRecoverCup = 0,
    totalCoins = doc.coin,   -- the balances after the battle
    totalCup = doc.cup,
    userSummaries = { [req.uid] = { score = myScore }, robot = { score = oppositeScore } },
    medalInfos = json.array(),
    activityList = json.array(),
  }
end

return BattleService
