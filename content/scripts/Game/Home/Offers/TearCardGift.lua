-- The tear-card offer's script: the offer (the queued one, else the gift manager's offer
-- of the gift button tapped last) gives the popup its hero card, its price and its
-- countdown; the compiled popup wires its buttons, records the showing, sells the card
-- and flies it home. An offer that is over closes the popup at once, and so does the
-- end of its countdown.
local HomeUI = require("Game/Home/HomeUI")
local LocalOffers = require("Game/Home/Offers/LocalOffers")

local TearCardGift = {}
TearCardGift.__index = TearCardGift

local LAST_TAPPED = -1 -- the gift manager's lookup of the last tapped gift button

function TearCardGift.new()
  return setmetatable({}, TearCardGift)
end

function TearCardGift:View()
  return self.gameObject:GetComponentOfType("TearCardGiftView")
end

--- The offer's first hero card; the tear offer sells copies of one hero.
function TearCardGift.CardOf(offer)
  for _, good in ipairs(offer.gift.rewardList or {}) do
    if Native.Match3Util.GetIdType(good.id) == Native.IdType.Card then return good end
  end
  return nil
end

function TearCardGift:Init(isPositive, offer)
  local view = self:View()
  offer = offer or Native.GiftManager.Instance():GetGiftData(LAST_TAPPED)
  local card = offer and offer.gift and TearCardGift.CardOf(offer)
  if not card or (offer.endTime or 0) <= LocalOffers.Now() then return view:Close() end
  view._giftActivityData = offer
  HomeUI.Localize(self, { ["Window/Ribbon/Title"] = "offer.tear.title", ["Window/Pitch"] = "offer.tear.pitch" })
  view.GoodsId = offer.gift.id
  view:InitCardView(card)
  view:InitGiftView()
  LocalOffers.ShowPrice(self, "Window/BuyButton", offer.gift.price or 0)
  -- The end as the offer stood on opening: a grant ends the offer, yet its flight
  -- closes the popup.
  local endTime = offer.endTime
  self.timer = LocalOffers.Countdown(self, "Window/TimeLeft", function() return endTime end,
    function() view:Close() end)
  view:AddPopupOpenedRecord()
  view:Open(isPositive)
  local clips = view.sAnim
  if clips then clips:Play("Default") end
end

return TearCardGift
