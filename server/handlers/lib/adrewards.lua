-- What watched rewarded adverts earn: a free hero card a day from the card page's three
-- offered cards, and the on-fire reward a few times a day. Days are UTC days.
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

return adrewards
