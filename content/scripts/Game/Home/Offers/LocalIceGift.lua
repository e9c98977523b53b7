-- The device's starter deal's script: the offer that starts once the player's best cups
-- reach 400 shows its goods (coins and spins in cells, the hero's copies as a fan of its
-- cards with their name), the price and the countdown to its end. Bought once, the goods
-- fly home and the offer ends. Closes by its button, the back key or the end of time.
local HomeUI = require("Game/Home/HomeUI")
local LocalOffers = require("Game/Home/Offers/LocalOffers")
local Server = require("Game/Season/Server")

local LocalIceGift = {}
LocalIceGift.__index = LocalIceGift

local OPEN, CLOSED = 1, 2 -- the offer's stored states
local MAX_CARDS = 5 -- the fan shows at most this many cards
local CELL_SCALE = 0.8

function LocalIceGift.new()
  return setmetatable({}, LocalIceGift)
end

function LocalIceGift:View()
  return self.gameObject:GetComponentOfType("UILocalIceGiftView")
end

local function local_() return Native.UserGiftLocalManager.Instance() end

--- True while the device's starter deal runs.
function LocalIceGift.Running()
  return local_():GetLocalIceGiftState() == OPEN and local_():GetLCIEndTime() > LocalOffers.Now()
end

function LocalIceGift:Init(isPositive)
  local view = self:View()
  if not LocalIceGift.Running() then return self:Close() end
  local offer = LocalOffers.ICE
  view._cardTemplate = HomeUI.Find(self, "CardFan"):GetComponentOfType("UIMultipleCardView")
  -- Shown first: the card fan wakes, and can be filled, only in a shown popup.
  view:AddPopupOpenedRecord()
  view:Open(isPositive)
  self:ShowGoods(view, offer.goods)
  LocalOffers.ShowPrice(self, "Window/BuyButton", offer.price)
  HomeUI.OnClick(self, "Window/CloseButton", function() self:Close() end)
  HomeUI.OnClick(self, "Window/BuyButton", function() self:Buy() end)
  -- The end as it stood on opening: the buy ends the offer, yet its flight closes.
  local endTime = local_():GetLCIEndTime()
  self.timer = LocalOffers.Countdown(self, "Window/TimeLeft", function() return endTime end,
    function() self:Close() end)
end

local function isCard(id) return Native.Match3Util.GetIdType(id) == Native.IdType.Card end

--- The goods: a hero's copies as its card fan, the rest in cells in the offer's order.
function LocalIceGift:ShowGoods(view, goods)
  local row = HomeUI.Find(self, "Window/Goods")
  local cell = HomeUI.Find(self, "RewardTemplate")
  local Goods = Native.Pelorin.Match3.Datas.BaseCommodity
  for _, good in ipairs(goods) do
    if isCard(good.id) then
      self:ShowCards(view, good)
    else
      local object = Native.engine.SceneObject.Instantiate(cell, row:GetTransform(), false)
      object:SetActive(true)
      object:GetComponentOfType("RewardItemView"):SetData(Goods.Make(good.id, good.count), nil, CELL_SCALE, true,
        true, false, nil)
    end
  end
end

--- The hero's copies as its card fan, which takes the emblem's place.
function LocalIceGift:ShowCards(view, card)
  local loader = Native.ConfigResourceLoader.Instance()
  local place = HomeUI.Find(self, "Window/Cards"):GetTransform()
  HomeUI.Show(self, "Window/Art", false)
  HomeUI.Show(self, "Window/Emblem", false)
  local fan = Native.engine.SceneObject.Instantiate(view._cardTemplate:Owner(), place, false)
  fan:SetActive(true)
  fan:GetComponentOfType("UIMultipleCardView"):Init(loader:GetCardConfig(card.id), place:Position(), card.count,
    false, 1, false, MAX_CARDS)
  local config = loader:GetIdConfig(card.id)
  local name = config and HomeUI.Text(config.localizeKey or "") or ""
  HomeUI.SetText(self, "Window/CardName", name ~= "" and ("%s x%d"):format(name, card.count) or "")
end

--- The shared purchase; the goods fly home and the offer ends.
function LocalIceGift:Buy()
  local offer = LocalOffers.ICE
  local button = HomeUI.Find(self, "Window/BuyButton"):GetComponentOfType("Button")
  button.interactable = false
  Native.OfferPurchase.Buy(offer.type, offer.id, button, function(result)
    local_():SetLCIEndTime(0)
    local_():SetLocalIceGiftState(CLOSED)
    LocalOffers.FlyBought(result, offer.type, function()
      if Server.Alive(self.gameObject) then self:Close() end
    end)
  end)
end

return LocalOffers.Closable(LocalIceGift)
