-- The login gift and the big-spender gift, which their script drives: the compiled
-- popup hands over its offer (the login gift only the offer's type), and this shows
-- the offer's goods and buys left, counts down to its end, sells it through the shared
-- purchase and flies the goods home, and closes on the close button or the back key.
local HomeUI = require("Game/Home/HomeUI")
local Purchase = require("Game/Home/Purchase")
local Server = require("Game/Season/Server")

local LoginGift = {}
LoginGift.__index = LoginGift

local VIEWS = { "UILoginGiftView", "UIBigRGift" }
local LAST_TAPPED = -1 -- the gift manager's lookup of the last tapped gift button

function LoginGift.new()
  return setmetatable({ wired = false }, LoginGift)
end

function LoginGift:Popup()
  for _, class in ipairs(VIEWS) do
    local popup = self.gameObject:GetComponentOfType(class)
    if popup then return popup end
  end
  return nil
end

--- The offer the popup shows: its record, or the gift manager's offer of its type.
local function offerOf(given)
  local gifts = Native.GiftManager.Instance()
  if type(given) == "number" then return gifts:GetGiftData(given ~= 0 and given or LAST_TAPPED) end
  return given or gifts:GetGiftData(LAST_TAPPED)
end

local function tools() return Native.LurvikTools.Instance() end

function LoginGift:initView(isPositive, given)
  local popup = self:Popup()
  if not popup then return end
  local offer = offerOf(given)
  if not offer or not offer.gift then
    popup:Close()
    return
  end
  self.offer = offer
  popup._loginGiftActivity = offer
  popup.GoodsId = offer.gift.id
  Native.OfferPopupKit.LogPackage(offer.gift.id, Native.OfferPopupKit.PackageEventType(isPositive))
  popup:ShowLoginGift(isPositive)
  popup:RefreshAvailableText()
  -- None left: the refresh ended the offer and closed the popup.
  if (offer.gift.limit or 0) - (offer.gift.buyTimes or 0) <= 0 then return end
  self:Wire(popup)
  self:Count(popup)
  popup:AddPopupOpenedRecord()
  -- The compiled popup leaves its showing to this script.
  Native.SignalBus.OnPlayAudio("AL_switch")
  self.gameObject:SetActive(true)
end

--- A countdown to the offer's end; the popup closes when it is over.
function LoginGift:Count(popup)
  if popup._LgGiftTimeDown then popup._LgGiftTimeDown:Kill(false) end
  popup._LgGiftTimeDown = tools():DOLoopExec(1, self.gameObject, function()
    local left = (self.offer.endTime or 0) - tools():GetTimeStamp(false)
    HomeUI.SetText(self, "Window/TimeLeft", Native.OfferPopupKit.DealTimeLine(left))
    if left <= 0 then popup:Close() end
  end, false)
end

function LoginGift:Wire(popup)
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, "Window/CloseButton", function()
    Native.SignalBus.OnPlayAudio("AL_Normal_Click")
    popup:Close()
  end)
  HomeUI.OnClick(self, "Window/BuyButton", function()
    Native.SignalBus.OnPlayAudio("AL_Normal_Click")
    self:Buy(popup)
  end)
end

--- The shared purchase by the offer's type; the goods fly home, then the buys left show.
function LoginGift:Buy(popup)
  local offer = self.offer
  popup._buyBtn.interactable = false
  Native.MobileTaskManager.Instance():SetEnable(false)
  Purchase.Buy(offer.triggerType, offer.gift.id, function(result)
    if not Server.Alive(self.gameObject) then return end
    offer.gift.buyTimes = (offer.gift.buyTimes or 0) + 1
    local home = Native.MainPageController.Instance()
    local distributor = home and home.uiRewardDistribution
    if not distributor then return popup:FinishFly() end
    distributor:SendReward(result, offer.triggerType, function()
      if Server.Alive(self.gameObject) then popup:FinishFly() end
    end, nil, nil)
  end, nil, function()
    Native.MobileTaskManager.Instance():SetEnable(true)
    if Server.Alive(self.gameObject) then popup._buyBtn.interactable = true end
  end)
end

return LoginGift
