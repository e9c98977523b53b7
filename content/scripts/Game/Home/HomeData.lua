-- What the home screens know of the player beyond the login: the init info (heroes
-- owned, perks), fetched once after the login, and the hero chosen for the next
-- battle, kept in the preferences so that a restart finds it again.
local json = require("rapidjson")

local HomeData = { initInfo = nil, failed = false }

local SYNC_PATH = "/UserService/loginSync"
local CHOSEN_KEY = "HomeChosenCardId"
local FIRST_HERO = 101

--- Asks the server for the init info, then calls `onDone` (also when it could not be had).
function HomeData.Fetch(onDone)
  local function finish(info)
    HomeData.initInfo = info
    HomeData.failed = info == nil
    -- The compiled screens (the perk loadout, the widgets) read the same table.
    Native.HttpService.Instance().InitInfo = info
    onDone()
  end
  Native.LibHttpUtil.Create():Post(Native.Defines.HttpVal.Uri .. SYNC_PATH, "{}", nil,
    function(text)
      local ok, data = pcall(json.decode, text)
      local body = ok and type(data) == "table" and (data.data or data) or nil
      finish(body and body.initInfo or nil)
    end,
    function() finish(nil) end,
    Native.PostRetryType.TipRetry)
end

--- The owned hero cards by id: {id, count, skinId, skins}.
function HomeData.OwnedCards()
  local owned = {}
  local cards = HomeData.initInfo and HomeData.initInfo.card or {}
  for _, card in ipairs(cards) do
    owned[card.id] = { id = card.id, count = card.count or 1, skinId = 0, skins = card.skin or {}, lockTime = 0 }
  end
  return owned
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
