-- The start record of a battle against the robot (the server keeps its room number so
-- that only that battle can be settled, and only once), the daily sign-in and the
-- sticker album's stickers and page prizes.
local account = require("account")
local rules = require("rules")
local signin = require("signin")
local contests = require("contests")
local stickers = require("stickers")
local cuproad = require("cuproad")
local goods = require("goods")

local MatchMoreService = {}

local NOT_OWNED = 4102
-- The one kind of configuration the client asks for: the season road.
local HIGH_LADDER = 1

local function pick(list)
  return list[random(1, #list)]
end

local function perkList(ids)
  local list = json.array()
  for _, id in ipairs(ids) do list[#list + 1] = { id = id, unlock = true } end
  return list
end

local function checkPerks(doc, ids)
  for _, id in ipairs(ids) do
    if math.type(id) ~= "integer" or not account.ownsPerk(doc, id) then return false end
  end
  return true
end

function MatchMoreService.getMatchBattleInitInfo(req)
  local doc, body = req.account, req.body
  local perks = body.itemList or {}
  if not account.ownsHero(doc, body.cardId) then return nil, NOT_OWNED, "hero not owned" end
  if type(perks) ~= "table" or not checkPerks(doc, perks) then return nil, NOT_OWNED, "perk not owned" end

  -- A tournament round is fought against the bracket's opponent, under its name.
  local opponent, round
  if body.modelType == contests.ROUND_BATTLE then
    local next, refusal, message = contests.startRound(doc, req.now)
    if not next then return nil, refusal, message end
    opponent, round = next.opponent, next.round
  end

  account.startRest(doc, body.cardId, req.now)
  doc.battleSeq = (doc.battleSeq or 0) + 1
  local roomNo = string.format("robot-%s-%d", req.uid, doc.battleSeq)
  doc.battle = { roomNo = roomNo, cardId = body.cardId, beginTime = req.now, tournament = round }
  local battle, robotUid = rules.battle, "robot"
  local modes, modeIds = rules.dealModes()
  local element, colorNum = rules.dealElement()
  return {
    roomNo = roomNo,
    systemTime = req.now,
    random = random(1, 0x7fffffff),
    leader = random(0, 1) == 0 and req.uid or robotUid,
    rounds = battle.rounds,
    time = battle.time,
    stepNum = battle.stepNum,
    colorNum = colorNum,
    elementDesc = element,
    modeDescList = json.encode(modes),
    modeList = modeIds,
    selfCardId = body.cardId,
    selfSkinId = account.findCard(doc, body.cardId).skinId or 0, -- the skin the hero wears
    selfCharge = battle.charge,
    selfItemList = perkList(perks),
    selfProtectStatus = false,
    selfMonthlyCardLevel = 0,
    maxCup = doc.maxCup,
    uid = robotUid,
    nickName = opponent and opponent.nickName or pick(rules.robotNames),
    icon = "",
    countryCode = pick(rules.robotCountries),
    cup = opponent and opponent.cup or math.max(0, doc.cup + random(-20, 20)),
    cardId = pick(rules.heroIds()),
    skinId = 0,
    charge = battle.charge,
    itemList = perkList(rules.startPerks),
    protectStatus = false,
    monthlyCardLevel = 0,
    robotLevel = battle.robotLevel,
    aiResult = 0,
  }
end

--- A season configuration: `configType` 1 is the season road, the same for every
--- league `id`; no other kind exists.
function MatchMoreService.getMatchConfigInfo(req)
  local body = req.body
  if math.type(body.id) ~= "integer" then return nil, 400, "the league must be a whole number" end
  if body.configType ~= HIGH_LADDER then return nil, 400, "no such configuration" end
  return cuproad.config()
end

--- Hands out the waiting reward `rid` of the home page's reward popup, once.
function MatchMoreService.receiveCommonReward(req)
  local rid = req.body.rid
  local entry = type(rid) == "string" and account.takeCommonReward(req.account, rid) or nil
  if not entry then return nil, goods.NO_SUCH_GOODS, "no such reward" end
  local prizes = json.array()
  for _, prize in ipairs(entry.rewardList or {}) do
    if math.type(prize.id) == "integer" and math.type(prize.count) == "integer" and prize.count > 0 then
      prizes[#prizes + 1] = { id = prize.id, count = prize.count }
    end
  end
  return goods.grant(req.account, prizes)
end

function MatchMoreService.getSignInfo(req)
  return signin.info(req.account, req.now)
end

--- Signs a day in: `type` 1, today's `signDay`, or a missed day `missDay` made up for coins.
function MatchMoreService.sign(req)
  local body = req.body
  return signin.sign(req.account, req.now, body.type, body.signDay, body.missDay)
end

--- Sticks one of the player's stickers into its book.
function MatchMoreService.updateStickersStatus(req)
  return stickers.stick(req.account, req.body.stickersId)
end

--- The prize of a full album page (`albumPage` 0: of the whole book).
function MatchMoreService.receiveStickersReward(req)
  return stickers.claim(req.account, req.body.albumId, req.body.albumPage)
end

return MatchMoreService
