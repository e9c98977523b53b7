-- What watched rewarded adverts earn: a free hero card a day from the card page's three
-- offered cards, the on-fire reward a few times a day, and the stage ladder: six stages
-- taken in order, one advert each, each after a cool-down, reset every day. Days are
-- UTC days.
local goods = require("goods")

local adrewards = {}

adrewards.DAY = 86400000
adrewards.OFFERED_CARDS = 3
adrewards.FIRE_VIDEOS = 3        -- on-fire rewards a day
adrewards.LIMIT_REACHED = 4114
-- The on-fire reward of one watched advert, {id, count}.
adrewards.FIRE_REWARD = { { 2, 1 }, { 1, 50 } }

local FIRST_CARD, CARD_COUNT = 101, 31

local function day(now) return now // adrewards.DAY end

--- The day's offered cards: three heroes that change every day.
function adrewards.offeredCards(now)
  local cards = json.array()
  for k = 0, adrewards.OFFERED_CARDS - 1 do
    cards[#cards + 1] = { id = FIRST_CARD + (day(now) * 7 + k * 11) % CARD_COUNT, count = 1 }
  end
  return cards
end

--- The card offer as the card page reads it; none once today's card was taken.
function adrewards.cardOffer(doc, now)
  local taken = doc.adCardDay == day(now)
  return { items = taken and json.array() or adrewards.offeredCards(now), taken = taken }
end

--- The card at `index` of today's offer, once a day.
function adrewards.claimCard(doc, now, index)
  if doc.adCardDay == day(now) then return nil, goods.ALREADY_CLAIMED, "today's card was taken" end
  local card = math.type(index) == "integer" and adrewards.offeredCards(now)[index + 1] or nil
  if not card then return nil, goods.NO_SUCH_GOODS, "no such card" end
  doc.adCardDay = day(now)
  local answer = goods.grant(doc, json.array({ { id = card.id, count = 1 } }))
  answer.unReceiveType = 37 -- the card page's advert card
  return answer
end

local function fireState(doc, now)
  local state = doc.fireVideos
  if not state or state.day ~= day(now) then
    state = { day = day(now), count = 0 }
    doc.fireVideos = state
  end
  return state
end

--- The on-fire reward's offer: its goods and the watches left today.
function adrewards.fireOffer(doc, now)
  local state = fireState(doc, now)
  local rewards = json.array()
  for i, row in ipairs(adrewards.FIRE_REWARD) do rewards[i] = { id = row[1], count = row[2] } end
  return { rewardList = rewards, left = adrewards.FIRE_VIDEOS - state.count,
    nextDay = (day(now) + 1) * adrewards.DAY }
end

function adrewards.claimFire(doc, now)
  local state = fireState(doc, now)
  if state.count >= adrewards.FIRE_VIDEOS then return nil, adrewards.LIMIT_REACHED, "no more today" end
  state.count = state.count + 1
  local prizes = json.array()
  for i, row in ipairs(adrewards.FIRE_REWARD) do prizes[i] = { id = row[1], count = row[2] } end
  local answer = goods.grant(doc, prizes)
  answer.unReceiveType = 38 -- the on-fire advert's grant
  return answer
end

-- The stage ladder: one prize a stage {id, count}, in stage order.
adrewards.STAGE_REWARDS = { { 1, 50 }, { 4, 1 }, { 1, 100 }, { 203, 2 }, { 2, 1 }, { 1, 200 } }
adrewards.STAGE_COOLDOWN = 600000 -- ten minutes between two stages
adrewards.STAGE_TYPE = 6           -- the grant's kind: a watched video
adrewards.STAGE_NOT_READY = 4115

local function stageState(doc, now)
  local state = doc.adStage
  if not state or state.day ~= day(now) then
    state = { day = day(now), claimIndex = 0, cdTime = 0 }
    doc.adStage = state
  end
  return state
end

--- The ladder as its popup reads it: stages taken, the reset time, the cool-down end
--- and the prizes.
function adrewards.stageLadder(doc, now)
  local state = stageState(doc, now)
  local rewards = json.array()
  for i, row in ipairs(adrewards.STAGE_REWARDS) do rewards[i] = { id = row[1], count = row[2] } end
  return { claimIndex = state.claimIndex, lockTime = (day(now) + 1) * adrewards.DAY, cdTime = state.cdTime,
    reward = rewards, type = adrewards.STAGE_TYPE }
end

--- Claims the stage at `index` (from 0): only the next one, and only after its cool-down.
function adrewards.claimStage(doc, now, index)
  local state = stageState(doc, now)
  if math.type(index) ~= "integer" or not adrewards.STAGE_REWARDS[index + 1] then
    return nil, goods.NO_SUCH_GOODS, "no such stage"
  end
  if index < state.claimIndex then return nil, goods.ALREADY_CLAIMED, "stage already taken" end
  if index > state.claimIndex then return nil, goods.NOT_REACHED, "an earlier stage comes first" end
  if now < state.cdTime then return nil, adrewards.STAGE_NOT_READY, "the stage is cooling down" end
  local row = adrewards.STAGE_REWARDS[index + 1]
  state.claimIndex = state.claimIndex + 1
  state.cdTime = now + adrewards.STAGE_COOLDOWN
  local reward = goods.grant(doc, json.array({ { id = row[1], count = row[2] } }))
  reward.unReceiveType = adrewards.STAGE_TYPE
  return { cdTime = state.cdTime, reward = reward }
end

return adrewards
