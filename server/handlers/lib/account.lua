-- The account document: what the player owns, as the handlers keep it, and the
-- records the client reads of it.
local rules = require("rules")
local cuproad = require("cuproad")

local account = {}

--- Fills the document of an account that the login has just created.
function account.create(doc, uid, now)
  doc.nickName = "Player" .. uid
  doc.createTime = now
  doc.coin = rules.startCoins
  doc.cup, doc.maxCup, doc.star = 0, 0, 0
  doc.payLevel, doc.payTime, doc.payGameCount = 0, 0, 0
  doc.fireCount, doc.receiveCup, doc.likeNum = 0, 0, 0
  doc.totalGameCount, doc.currentWinCount, doc.defeatedCount = 0, 0, 0
  doc.cards = json.array({ { id = rules.startHero, skin = json.array() } })
  doc.perks = json.array()
  for _, id in ipairs(rules.startPerks) do
    doc.perks[#doc.perks + 1] = { id = id, count = rules.startPerkCount }
  end
  doc.battleSeq = 0
end

function account.ownsHero(doc, cardId)
  for _, card in ipairs(doc.cards or {}) do
    if card.id == cardId then return true end
  end
  return false
end

--- The account's record of the card `cardId`, or nil when the player does not own it.
function account.findCard(doc, cardId)
  for _, card in ipairs(doc.cards or {}) do
    if card.id == cardId then return card end
  end
  return nil
end

--- Whether the card holds the skin of goods id `skinId`.
function account.ownsSkin(card, skinId)
  for _, skin in ipairs(card.skin or {}) do
    if skin.skinId == skinId then return true end
  end
  return false
end

--- A card with a cooldown rests from the start of each battle it goes into.
function account.startRest(doc, cardId, now)
  local card = account.findCard(doc, cardId)
  for _, row in ipairs(tables["Configs/card_config"] or {}) do
    if card and row.id == cardId and (row.cooldown or 0) > 0 then card.lockTime = now end
  end
end

--- The card as the client's card record reads it: copies, rest start, equipped skin, owned skins.
function account.cardRecord(card)
  return { id = card.id, type = 1, count = card.count or 1, lockTime = card.lockTime or 0, skinId = card.skinId or 0,
    skins = card.skin or json.array() }
end

--- Adds `count` copies of the card, which the player may not own yet; returns its record.
function account.addCard(doc, cardId, count)
  local card = account.findCard(doc, cardId)
  if card then
    card.count = (card.count or 1) + count
  else
    card = { id = cardId, count = count, skinId = 0, skin = json.array() }
    doc.cards[#doc.cards + 1] = card
  end
  return card
end

--- Gives the owned card the skin of goods id `skinId`, once.
function account.addSkin(card, skinId)
  if account.ownsSkin(card, skinId) then return end
  card.skin = card.skin or json.array()
  card.skin[#card.skin + 1] = { skinId = skinId, count = 1, expireTIme = 0, remainTimes = 0 }
end

function account.ownsPerk(doc, perkId)
  for _, perk in ipairs(doc.perks or {}) do
    if perk.id == perkId and (perk.count or 0) > 0 then return true end
  end
  return false
end

--- How many of a perk the player holds (0 for none).
function account.perkCount(doc, perkId)
  for _, perk in ipairs(doc.perks or {}) do
    if perk.id == perkId then return perk.count or 0 end
  end
  return 0
end

--- Adds `count` of a perk, making its entry when the player had none.
function account.addPerk(doc, perkId, count)
  doc.perks = doc.perks or json.array()
  for _, perk in ipairs(doc.perks) do
    if perk.id == perkId then
      perk.count = (perk.count or 0) + count
      return
    end
  end
  doc.perks[#doc.perks + 1] = { id = perkId, count = count }
end

--- The team record of the login answer; its creation time is text, in milliseconds.
function account.team(doc)
  return {
    tid = doc.tid or 0,
    t_level = (doc.tid or 0) ~= 0 and 1 or 0,
    create_time = string.format("%d", doc.createTime or 0),
    coin = doc.coin,
    g_cup = doc.cup,
    max_cup = doc.maxCup,
    g_star = doc.star,
  }
end

--- Keeps the language and region the device reports at each login: the regional
--- leaderboard groups players by language, and a player's flag starts at the region.
function account.noteDevice(doc, body)
  if type(body.language) == "string" and body.language ~= "" then doc.language = body.language end
  if not doc.city and type(body.region) == "string" and body.region ~= "" then doc.city = body.region end
end

--- The user info that the login and the basic-info refresh answer with.
function account.userInfo(doc, uid)
  return {
    uid = uid,
    nickName = doc.nickName,
    language = doc.language,
    city = doc.city,
    icon = doc.icon,
    teamName = doc.teamName,
    teamIcon = doc.teamIcon,
    payLevel = doc.payLevel,
    payTime = doc.payTime,
    payGameCount = doc.payGameCount,
    fireCount = doc.fireCount,
    receiveCup = cuproad.receivedCup(doc),
    ladderList = cuproad.ladderList(doc), -- the cup road's steps: {cup, status}
    defeatedCount = doc.defeatedCount,
    currentWinCount = doc.currentWinCount,
    totalGameCount = doc.totalGameCount,
    likeNum = doc.likeNum,
    team = account.team(doc),
  }
end

--- The rewards waiting for the player in the home page's reward popup, as the login
--- lists them: each `rid` with its `title`, `claimType`, `status` and `rewardList`. The
--- account keeps them under `commonRewards`, where the operator's rewards are left
--- (see leftrewards).
function account.commonRewards(doc)
  local list = json.array()
  for _, entry in ipairs(doc.commonRewards or {}) do list[#list + 1] = entry end
  return list
end

--- Takes the waiting reward `rid` off the account: its entry, or nil when none waits.
function account.takeCommonReward(doc, rid)
  for i, entry in ipairs(doc.commonRewards or {}) do
    if entry.rid == rid then return table.remove(doc.commonRewards, i) end
  end
  return nil
end

-- The wheels a player holds spins for: normal and super.
local SPIN_KINDS = { 4, 5 }

--- The spin models of the init info: the spins held for each wheel.
function account.spins(doc)
  local spins = json.array()
  for _, kind in ipairs(SPIN_KINDS) do
    spins[#spins + 1] = { id = kind, count = (doc.spins or {})[tostring(kind)] or 0, spinStar = 0 }
  end
  return spins
end

--- The init-info record: heroes with their skins, items, spins and expressions.
function account.initInfo(doc)
  local cards, items = json.array(), json.array()
  for _, card in ipairs(doc.cards) do
    local record = account.cardRecord(card)
    record.skin = record.skins
    cards[#cards + 1] = record
  end
  for _, perk in ipairs(doc.perks) do
    items[#items + 1] = { id = perk.id, type = 2, count = perk.count }
  end
  local info = {
    cup = doc.cup,
    maxCup = doc.maxCup,
    fireCount = doc.fireCount,
    fireTime = 0,
    card = cards,
    item = items,
    -- Required here: the wheels grant through the goods rules, which need this module.
    spin = require("spin").slots(4),
    superSpin = require("spin").slots(5),
    spins = account.spins(doc),
    stickers = json.array(),
    receiveStickers = json.array(),
    commonRewardList = account.commonRewards(doc),
    userExpression = { expression = json.array(), choose = json.array() },
    modeUserStatus = false,
    modeStatus = false,
    modeLimit = 0,
    modeUpdateTime = 0,
    modeList = json.array(),
    freePerksBuyStatus = doc.freePerksBuyStatus or 0,
    ladderClaimed = doc.ladderClaimed or json.array(), -- cup-road steps claimed, by their cups
    stickerLevel = 0,
    stickerUnlock = false,
  }
  -- Required here: the album grants through the goods rules, which need this module.
  require("stickers").initInfo(doc, info)
  return info
end

return account
