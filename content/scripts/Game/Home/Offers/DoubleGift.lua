-- The double offer's script (also the ranking gift's, the same popup): two packs side
-- by side, each with its saving, goods and price, bought once each while the offer
-- runs; the countdown is the device's own offer end. A bought pack shows "Bought"; once
-- both are bought the offer ends. Closes by its button, the back key or the end of time.
local HomeUI = require("Game/Home/HomeUI")
local LocalOffers = require("Game/Home/Offers/LocalOffers")
local Server = require("Game/Season/Server")

local DoubleGift = {}
DoubleGift.__index = DoubleGift

local BOUGHT = 1 -- a pack's stored buy state once bought
-- Each pack's panel and buy button, in the offer's order (big first).
local PANELS = { { panel = "Window/BigPanel", buy = "BigBuy" }, { panel = "Window/SmallPanel", buy = "SmallBuy" } }

function DoubleGift.new()
  return setmetatable({}, DoubleGift)
end

function DoubleGift:View()
  return self.gameObject:GetComponentOfType("UIDoubleGift")
end

local function local_() return Native.UserGiftLocalManager.Instance() end

local function bought(pack) return local_():GetDBBuyState(pack.key) == BOUGHT end

--- True while the offer runs and a pack is left to buy.
function DoubleGift.Running()
  if local_():GetDBEndTime() <= LocalOffers.Now() then return false end
  for _, pack in ipairs(LocalOffers.DOUBLE.packs) do
    if not bought(pack) then return true end
  end
  return false
end

function DoubleGift:Init(isPositive)
  local view = self:View()
  if not DoubleGift.Running() then return self:Close() end
  self:TakeParts(view)
  HomeUI.Localize(self, {
    ["Window/Ribbon/Title"] = HomeUI.MarkedKey(self, "Window/Ribbon", { "offer.double.title", "offer.rank.title" }),
    ["Window/BigPanel/Title"] = "offer.double.big",
    ["Window/SmallPanel/Title"] = "offer.double.small",
    ["Window/BigPanel/Bought/Text"] = "offer.bought",
    ["Window/SmallPanel/Bought/Text"] = "offer.bought",
  })
  -- Shown first: the goods' cells wake, and can be filled, only in a shown popup.
  view:AddPopupOpenedRecord()
  view:Open(isPositive)
  for i, pack in ipairs(LocalOffers.DOUBLE.packs) do self:ShowPack(PANELS[i], pack) end
  HomeUI.OnClick(self, "Window/CloseButton", function() self:Close() end)
  -- The end as it stood on opening: the last buy ends the offer, yet its flight closes.
  local endTime = local_():GetDBEndTime()
  view._timeTrick = LocalOffers.Countdown(self, "Window/UpTime", function() return endTime end,
    function() self:Close() end)
  local clips = self.gameObject:GetComponentOfType("ClipPlayer")
  if clips then clips:Play("Default") end
end

function DoubleGift:TakeParts(view)
  local function button(path) return HomeUI.Find(self, path):GetComponentOfType("Button") end
  local function text(path) return HomeUI.Find(self, path):GetComponentOfType("UiText") end
  view._bigBuy, view._smallBuy = button("Window/BigPanel/BigBuy"), button("Window/SmallPanel/SmallBuy")
  view._close = button("Window/CloseButton")
  view._bigSafe, view._smallSafe = text("Window/BigPanel/Safe/Text"), text("Window/SmallPanel/Safe/Text")
  view._upTime = text("Window/UpTime")
  view.ui_bigPanel, view.ui_smallPanel = HomeUI.Find(self, "Window/BigPanel"), HomeUI.Find(self, "Window/SmallPanel")
  local ids = {}
  for i, pack in ipairs(LocalOffers.DOUBLE.packs) do ids[i] = pack.id end
  view.GoodId = ids
  for _, pack in ipairs(LocalOffers.DOUBLE.packs) do
    for _, good in ipairs(pack.goods) do
      if Native.Match3Util.GetIdType(good.id) == Native.IdType.Card then view.gordCardList:Add(good.id) end
    end
  end
end

function DoubleGift:ShowPack(where, pack)
  HomeUI.SetText(self, where.panel .. "/Safe/Text", LocalOffers.SavingText(pack))
  self:FillGoods(HomeUI.Find(self, where.panel .. "/Goods"), pack.goods)
  LocalOffers.ShowPrice(self, where.panel .. "/" .. where.buy, pack.price)
  self:ShowBought(where, bought(pack))
  HomeUI.OnClick(self, where.panel .. "/" .. where.buy, function() self:Buy(where, pack) end)
end

--- One item a good: a hero card item for a hero, a common item for anything else. A
--- tap shows the popup's item tip over the good.
function DoubleGift:FillGoods(parent, goods)
  local tip = HomeUI.Find(self, "ClickInfo"):GetComponentOfType("UIClickInfoView")
  for _, good in ipairs(goods) do
    local isCard = Native.Match3Util.GetIdType(good.id) == Native.IdType.Card
    local template = HomeUI.Find(self, isCard and "GiftCardTemplate" or "GiftCommonTemplate")
    local cell = Native.engine.SceneObject.Instantiate(template, parent:GetTransform(), false)
    cell:SetActive(true)
    local item = cell:GetComponentOfType(isCard and "UIGiftCardView" or "UIGiftCommon")
    item._uiClickInfoView = tip
    item:Init({ id = good.id, count = good.count }, "", function() end)
  end
end

function DoubleGift:ShowBought(where, isBought)
  HomeUI.Show(self, where.panel .. "/" .. where.buy, not isBought)
  HomeUI.Show(self, where.panel .. "/Bought", isBought)
end

--- The shared purchase of one pack; its goods fly home, and the last pack ends the offer.
function DoubleGift:Buy(where, pack)
  local button = HomeUI.Find(self, where.panel .. "/" .. where.buy):GetComponentOfType("Button")
  button.interactable = false
  Native.OfferPurchase.Buy(LocalOffers.DOUBLE.type, pack.id, button, function(result)
    local_():SetDBBuyState(pack.key, BOUGHT)
    local over = not DoubleGift.Running()
    if over then local_():SetDBEndTime(0) end
    if Server.Alive(self.gameObject) then self:ShowBought(where, true) end
    LocalOffers.FlyBought(result, LocalOffers.DOUBLE.type, function()
      if over and Server.Alive(self.gameObject) then self:Close() end
    end)
  end)
end

return LocalOffers.Closable(DoubleGift)
