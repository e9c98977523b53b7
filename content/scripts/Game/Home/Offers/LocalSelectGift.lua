-- The device's select offer's script: a fan of the hero's cards with their count and
-- name, the price and the countdown to the offer's end. Bought once: the cards fly home
-- and the offer ends. Closes by its button, the back key or the end of time.
local HomeUI = require("Game/Home/HomeUI")
local LocalOffers = require("Game/Home/Offers/LocalOffers")
local Server = require("Game/Season/Server")

local LocalSelectGift = {}
LocalSelectGift.__index = LocalSelectGift

local OPEN, CLOSED = 1, 2 -- the offer's stored states
local MAX_CARDS = 5 -- the fan shows at most this many cards

function LocalSelectGift.new()
  return setmetatable({}, LocalSelectGift)
end

function LocalSelectGift:View()
  return self.gameObject:GetComponentOfType("UILocalSelectGiftView")
end

local function local_() return Native.UserGiftLocalManager.Instance() end

--- True while the device's select offer runs.
function LocalSelectGift.Running()
  return local_():GetLcSelectGiftState() == OPEN and local_():GetLcSelectEndTime() > LocalOffers.Now()
end

function LocalSelectGift:Init(isPositive)
  local view = self:View()
  if not LocalSelectGift.Running() then return self:Close() end
  local offer = LocalOffers.SELECT
  local card = offer.goods[1]
  view._cardTemplate = HomeUI.Find(self, "CardFan"):GetComponentOfType("UIMultipleCardView")
  view._uiDiamondCardCount = HomeUI.Find(self, "Window/CardCount"):GetComponentOfType("UiText")
  HomeUI.Localize(self, { ["Window/Ribbon/Title"] = "offer.select.title" })
  -- Shown first: the card fan wakes, and can be filled, only in a shown popup.
  view:AddPopupOpenedRecord()
  view:Open(isPositive)
  self:ShowCards(view, card)
  LocalOffers.ShowPrice(self, "Window/BuyButton", offer.price)
  HomeUI.OnClick(self, "Window/CloseButton", function() self:Close() end)
  HomeUI.OnClick(self, "Window/BuyButton", function() self:Buy() end)
  -- The end as it stood on opening: the buy ends the offer, yet its flight closes.
  local endTime = local_():GetLcSelectEndTime()
  self.timer = LocalOffers.Countdown(self, "Window/TimeLeft", function() return endTime end,
    function() self:Close() end)
  local clips = self.gameObject:GetComponentOfType("ClipPlayer")
  if clips then clips:Play("Default") end
end

function LocalSelectGift:ShowCards(view, card)
  local loader = Native.ConfigResourceLoader.Instance()
  local parent = HomeUI.Find(self, "Window/Cards")
  local fan = Native.engine.SceneObject.Instantiate(view._cardTemplate:Owner(), parent:GetTransform(), false)
  fan:SetActive(true)
  fan:GetComponentOfType("UIMultipleCardView"):Init(loader:GetCardConfig(card.id), parent:GetTransform():Position(),
    card.count, false, 1, false, MAX_CARDS)
  view._uiDiamondCardCount:SetText("x" .. card.count)
  local row = loader:GetIdConfig(card.id)
  HomeUI.SetText(self, "Window/CardName", row and HomeUI.Text(row.localizeKey or "") or "")
end

--- The shared purchase; the cards fly home and the offer ends.
function LocalSelectGift:Buy()
  local offer = LocalOffers.SELECT
  local button = HomeUI.Find(self, "Window/BuyButton"):GetComponentOfType("Button")
  button.interactable = false
  Native.OfferPurchase.Buy(offer.type, offer.id, button, function(result)
    local_():SetLcSelectEndTime(0)
    local_():SetLcSelectGiftState(CLOSED)
    LocalOffers.FlyBought(result, offer.type, function()
      if Server.Alive(self.gameObject) then self:Close() end
    end)
  end)
end

return LocalOffers.Closable(LocalSelectGift)
