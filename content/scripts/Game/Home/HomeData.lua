-- What the home screens know of the player beyond the login: the init info (heroes
-- owned with their copies and skins, perks), fetched once after the login and kept up
-- to date by the card records the server answers with, and the hero chosen for the
-- next battle, kept in the preferences so that a restart finds it again, as is the
-- protection card spent on a lost battle.
local json = require("rapidjson")
local LoginSync = require("Game/Network/LoginSync")
local SeasonRoad = require("Game/Config/SeasonRoad")

local HomeData = { initInfo = nil, failed = false }

local CHOSEN_KEY = "HomeChosenCardId"
local FIRST_HERO = 101
-- The end of the day of the protection card last spent (milliseconds, as decimal text).
local SPENT_CARD_KEY = "ProtectCardSpentDay"

--- Fetches the login-sync document, which brings the init info, then calls `onDone`
--- (also when it could not be had). The season road's version is checked on the way.
function HomeData.Fetch(onDone)
  LoginSync.Fetch(function(sync)
    local info = sync and sync.initInfo or nil
    if info then HomeData.KeepSpentCard(info) end
    HomeData.initInfo = info
    HomeData.failed = info == nil
    -- The compiled screens (the perk loadout, the widgets) read the same table.
    Native.HttpService.Instance().InitInfo = info
    if sync then SeasonRoad.Check() end
    onDone()
  end)
end

--- Notes the held protection card as spent. The use is the lose screen's alone: the
--- server keeps the card until its day ends, so the device remembers the spent day.
function HomeData.SpendProtectCard()
  local card = HomeData.initInfo and HomeData.initInfo.protectionCard
  if not card or (card.expireTime or 0) == 0 then return end
  Native.engine.Preferences.SetString(SPENT_CARD_KEY, tostring(card.expireTime))
  Native.engine.Preferences.Save()
end

--- A fetched init info holds the server's protection card: the one of a day already
--- spent on this device counts as spent; a card of another day clears the note.
function HomeData.KeepSpentCard(info)
  local prefs = Native.engine.Preferences
  if not prefs.HasKey(SPENT_CARD_KEY) then return end
  local card = info.protectionCard
  if card and tostring(card.expireTime or 0) == prefs.GetString(SPENT_CARD_KEY, "") then
    card.count = 0
    return
  end
  prefs.DeleteKey(SPENT_CARD_KEY)
  prefs.Save()
end

--- The owned hero cards by id, the init info's own records: {id, count, skinId, skins, lockTime}.
function HomeData.OwnedCards()
  local owned = {}
  local cards = HomeData.initInfo and HomeData.initInfo.card or {}
  for _, card in ipairs(cards) do
    card.count = card.count or 1
    card.skinId = card.skinId or 0
    card.skins = card.skins or card.skin or {}
    card.lockTime = card.lockTime or 0
    owned[card.id] = card
  end
  return owned
end

--- Takes a card record from the server (JSON text): a skin change, copies bought or a
--- card newly granted. A granted card is marked new until the player has seen it.
function HomeData.ApplyCard(text)
  local ok, record = pcall(json.decode, text)
  if not ok or type(record) ~= "table" or math.type(record.id) ~= "integer" then return false end
  local info = HomeData.initInfo
  if not info then return false end
  info.card = info.card or {}
  local card = HomeData.OwnedCards()[record.id]
  if not card then
    card = { id = record.id, skinId = 0, skins = {}, lockTime = 0 }
    info.card[#info.card + 1] = card
    Native.HttpService.Instance():SetNewCardState(true, record.id)
  end
  card.count = record.count or card.count or 1
  card.skinId = record.skinId or card.skinId
  card.lockTime = record.lockTime or card.lockTime
  if type(record.skins) == "table" and #record.skins > 0 then card.skins = record.skins end
  card.skin = card.skins
  return true
end

--- Seconds the card still rests after its last battle (its row's cooldown); 0 when it
--- may play.
function HomeData.RestLeft(cardId)
  local card = HomeData.OwnedCards()[cardId]
  local row = HomeData.CardRow(cardId)
  if not card or not row or (card.lockTime or 0) <= 0 or row.cooldown <= 0 then return 0 end
  local now = Native.LurvikTools.Instance():GetTimeStamp(false)
  return math.max(0, (card.lockTime + row.cooldown * 1000 - now) // 1000)
end

--- Starts the card's rest: it went into a battle now (the server keeps the same time).
function HomeData.StartRest(cardId)
  local card = HomeData.OwnedCards()[cardId]
  local row = HomeData.CardRow(cardId)
  if card and row and row.cooldown > 0 then card.lockTime = Native.LurvikTools.Instance():GetTimeStamp(false) end
end

--- Gives a skin (goods id) to an owned card, once.
function HomeData.AddSkin(cardId, skinId)
  local card = HomeData.OwnedCards()[cardId]
  if not card then return false end
  for _, skin in ipairs(card.skins) do
    if skin.skinId == skinId then return true end
  end
  card.skins[#card.skins + 1] = { skinId = skinId, count = 1, expireTIme = 0, remainTimes = 0 }
  card.skin = card.skins
  return true
end

--- The player's coins: the team record's total.
function HomeData.Coins()
  local login = Native.HttpService.Instance().LoginResult
  local team = login and login.team
  return team and team.coin or 0
end

--- Takes the coin total a purchase answered with (-1: unchanged) and tells the screens.
function HomeData.SetCoins(total)
  if type(total) ~= "number" or total < 0 then return end
  -- The session's handler takes the total (and counts a lower one as coins spent).
  local changed = Native.SignalBus.OnCoinFromServer
  if changed then return changed(total) end
  local login = Native.HttpService.Instance().LoginResult
  if login and login.team then login.team.coin = total end
end

--- The hero chosen for the next battle: the stored choice while it is owned, else the first owned.
function HomeData.ChosenCard()
  local owned = HomeData.OwnedCards()
  local stored = Native.engine.Preferences.GetInt(CHOSEN_KEY, 0)
  if owned[stored] then return stored end
  if owned[FIRST_HERO] then return FIRST_HERO end
  local cards = HomeData.initInfo and HomeData.initInfo.card or {}
  return cards[1] and cards[1].id or FIRST_HERO
end

function HomeData.Choose(cardId)
  Native.engine.Preferences.SetInt(CHOSEN_KEY, cardId)
  Native.engine.Preferences.Save()
  local selected = Native.SignalBus.OnCardSelected
  if selected then selected(cardId) end
end

--- Sets the held count of an item (a perk) in the init info, adding it when new.
function HomeData.SetItemCount(id, count)
  local info = HomeData.initInfo
  if not info then return end
  info.item = info.item or {}
  for _, item in ipairs(info.item) do
    if item.id == id then
      item.count = count
      return
    end
  end
  table.insert(info.item, { id = id, count = count })
end

--- The configuration row of a hero card, or nil.
function HomeData.CardRow(cardId)
  return Native.ConfigResourceLoader.Instance():GetCardConfig(cardId)
end

return HomeData
