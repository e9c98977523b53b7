-- The scripts' half of the gift offers. It fetches the login's gift rules and running
-- offers for the compiled gift manager, keeps its own copy of the offers by type, opens
-- an offer's popup through the popup queue and runs the check moments: the home page's
-- arrival (its gift buttons and the back-home rules) and a battle's end.
local ActivityPacks = require("Game/Home/Offers/ActivityPacks")
local AdStageReward = require("Game/Home/Offers/AdStageReward")
local CardSelectGift = require("Game/Home/Offers/CardSelectGift")
local GrandTotal = require("Game/Home/Offers/GrandTotal")
local Server = require("Game/Season/Server")

local LuaGiftManager = {}
LuaGiftManager.__index = LuaGiftManager

local SELECTED = -1 -- the offer of the gift button tapped last
local PERKS = 910011 -- the local perks offer, which the device runs
-- The stage gift's cells look their offer up as type 1; its offers are of type 10002.
local STAGE_LOOKUP, STAGE = 1, 10002

-- The popup each kind of offer opens in (offer types of the gift rules, and the local
-- perks offer).
local POPUPS = {
  [10001] = "LoginGift",
  [10002] = "StageGift",
  [10003] = "CardSelectGift",
  [10004] = "TearView",
  [10005] = "BigRView",
  [10007] = "LoginGift_Season",
  [10009] = "LoginGift_Activity",
  [10006] = "SkinView",
  [10012] = "RankGiftView",
  [910011] = "PerksGiftView",
  [10014] = "IceBreakGift", -- the first deal, the server's own offer type
  [10015] = "CoinGift", -- the coin pack's deal, the server's own offer type
}

local instance

--- The one manager of the session.
function LuaGiftManager.GetInstance()
  if not instance then instance = setmetatable({ offers = {}, fetched = false }, LuaGiftManager) end
  return instance
end

local function native() return Native.GiftManager.Instance() end

--- Keeps an offer as the current one of its type.
function LuaGiftManager:Keep(offer)
  if offer and offer.triggerType then self.offers[offer.triggerType] = offer end
end

--- The current offer of a type; -1 is the offer of the gift button tapped last.
function LuaGiftManager:GetGiftData(type)
  if type == SELECTED then type = native().SelectGift end
  if type == STAGE_LOOKUP then type = STAGE end
  if type == PERKS and not self.offers[PERKS] then
    self.offers[PERKS] = Native.UserGiftLocalManager.Instance():GetPerksGiftData()
  end
  return self.offers[type]
end

--- The popup kind an offer opens in; nil for a kind of offer that has no popup.
function LuaGiftManager.PopupOf(offer)
  local name = offer and POPUPS[offer.triggerType]
  return name and Native.PopupWindowType[name]
end

--- True once the offer has ended or its buys are used up.
function LuaGiftManager.IsOver(offer)
  local gift = offer.gift
  local soldOut = gift and gift.limit and gift.limit > 0 and (gift.buyTimes or 0) >= gift.limit
  return soldOut or (offer.endTime or 0) <= Native.LurvikTools.Instance():GetTimeStamp(false)
end

--- Queues the offer's popup: `byPlayer` when a tap opened it, else it came by itself.
--- An offer that is over opens nothing: an offer made while the home page was being
--- built waits for the next one, by when it may have been bought out.
function LuaGiftManager:Open(offer, byPlayer)
  if offer and LuaGiftManager.IsOver(offer) then return false end
  local kind = LuaGiftManager.PopupOf(offer)
  if not kind then
    Native.PLDebug.LogWarning(("no popup for gift offer %s"):format(tostring(offer and offer.triggerType)))
    return false
  end
  -- The queue carries the offer with its popup: offers queued in one visit each show
  -- their own goods, whichever was queued last.
  self:Keep(offer)
  native():QueueOfferPopup(kind, byPlayer, offer)
  return true
end

--- The compiled manager's opening of an offer: one the game shows by itself.
function LuaGiftManager:OpenWindow(offer)
  return self:Open(offer, false)
end

local NOT_STARTED = 0 -- a device offer's stored state before its first start

--- The home page's button of the double offer shows the offer that just started.
local function showDoubleButton()
  local home = Native.MainPageController.Instance()
  local page = home and home.HomePagePresenter
  local object = page and Native.HomeUITools.Find(page:Owner(), "SeasonColumn/DoubleGiftButton")
  local button = object and object:GetComponentOfType("UIDoubleGiftButton")
  if button then button:Init() end
end

--- The device's double offer starts once, on a return home that shows no other offer;
--- its start queues its popup and shows its home button. True when it started now.
function LuaGiftManager.StartDoubleOffer(manager)
  if manager:GetOpenGiftIsCdTime() then return false end
  local before = Native.UserGiftLocalManager.Instance():GetDoubleGiftState()
  local started = manager:CheckDoubleGift() and before == NOT_STARTED
  if started then showDoubleButton() end
  return started
end

--- The popup chain's gift step after a battle: one popup at most. A grand-total prize
--- that waits comes first, since it thanks the player for the battle just played.
function LuaGiftManager.GameBackHomePageOpenWin()
  local manager = native()
  return GrandTotal.ThankOnReturn() or manager:OpenBackHomePriorityWin() or LuaGiftManager.StartDoubleOffer(manager)
end

--- The popup chain's gift step on the first arrival: a login offer in turn, else as after a battle.
function LuaGiftManager.OpenHomePageOpenWin()
  local manager = native()
  return manager:OpenLoadingHomePriorityWin() or manager:OpenBackHomePriorityWin()
end

--- Once a session: the compiled manager takes the login's rules and running offers,
--- which make their gift buttons; then `onReady` runs.
function LuaGiftManager:Fetch(onReady)
  self.fetching = true
  local manager = native()
  Native.HttpService.Instance():RequestLoginGift(function(result)
    self.fetching = false
    if not result then return end
    self.fetched = true
    for _, offer in ipairs(result.list or {}) do self:Keep(offer) end
    manager:SaveGiftResult(result)
    -- Later home pages make their buttons themselves.
    Native.HttpService.Instance().GetLoginGiftOver = true
    onReady()
  end, function() self.fetching = false end)
end

--- The home page's arrival: its gift buttons, the advert ladder's, and those of the
--- activities the server runs (the card-select deal's from its own template, the pack
--- activities'), then the back-home rules (on the first arrival once the login's rules
--- are in).
function LuaGiftManager:OnHomePage(buttonTemplate, column, cardSelectTemplate)
  local manager = native()
  if not manager.luaGiftManager then manager:Init() end
  manager:OnHomeCheckGift(buttonTemplate, column)
  AdStageReward.PlaceButton(buttonTemplate, column)
  Server.Quiet("/MatchActivityService/getActivityInfo", function(answer)
    CardSelectGift.PlaceButton(cardSelectTemplate, column, answer)
    ActivityPacks.PlaceButtons(buttonTemplate, column, answer)
  end)
  if self.fetched then
    manager:BackHomeGift()
  elseif not self.fetching then
    self:Fetch(function() manager:BackHomeGift() end)
  end
end

--- A battle's end: the battle-end rules, once its result is in.
function LuaGiftManager.OnBattleEnd()
  if Native.BattleInfo.EndInfo then native():BattleEnd() end
end

return LuaGiftManager
