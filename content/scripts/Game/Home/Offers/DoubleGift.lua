-- The double offer's script (also the ranking gift's, the same popup): two packs side
-- by side, each with its saving, goods and price, bought once each while the offer
-- runs. The double offer is the device's own (its packs, buys and end kept on the
-- device); the ranking gift is the server's offer of the gift button tapped last, whose
-- two packs and end the offer carries. A bought pack shows "Bought"; once both are
-- bought the offer ends. Closes by its button, the back key or the end of time.
local HomeUI = require("Game/Home/HomeUI")
local LocalOffers = require("Game/Home/Offers/LocalOffers")
local Server = require("Game/Season/Server")

local DoubleGift = {}
DoubleGift.__index = DoubleGift

local BOUGHT = 1 -- a pack's stored buy state once bought
local LAST_TAPPED = -1 -- the gift manager's lookup of the last tapped gift button
-- Each pack's panel and buy button, in the offer's order (big first).
local PANELS = { { panel = "Window/BigPanel", buy = "BigBuy" }, { panel = "Window/SmallPanel", buy = "SmallBuy" } }

function DoubleGift.new()
  return setmetatable({}, DoubleGift)
end

function DoubleGift:View()
  return self.gameObject:GetComponentOfType("UIDoubleGift")
end

local function local_() return Native.UserGiftLocalManager.Instance() end

-- Where the two packs come from, their buys and the offer's end.
local DEVICE = {
  type = LocalOffers.DOUBLE.type,
  packs = LocalOffers.DOUBLE.packs,
  bought = function(pack) return local_():GetDBBuyState(pack.key) == BOUGHT end,
  taken = function(pack) local_():SetDBBuyState(pack.key, BOUGHT) end,
  endTime = function() return local_():GetDBEndTime() end,
  finish = function() local_():SetDBEndTime(0) end,
}

--- The ranking gift's source: the offer's packs (`multiGift`), each bought up to its limit.
local function rankingSource(offer)
  local packs = {}
  for i, record in ipairs(offer and offer.multiGift or {}) do
    if i > #PANELS then break end
    packs[i] = { id = record.id, price = record.price or 0, worth = record.worth, goods = record.rewardList or {},
      record = record }
  end
  local function bought(pack) return (pack.record.buyTimes or 0) >= (pack.record.limit or 0) end
  return {
    type = offer and offer.triggerType or 0,
    packs = packs,
    bought = bought,
    taken = function(pack) pack.record.buyTimes = (pack.record.buyTimes or 0) + 1 end,
    endTime = function() return offer and offer.endTime or 0 end,
    finish = function() offer.endTime = 0 end,
  }
end

--- True while the offer runs and a pack is left to buy (the device's double offer
--- unless a source is given).
function DoubleGift.Running(source)
  source = source or DEVICE
  if source.endTime() <= LocalOffers.Now() then return false end
  for _, pack in ipairs(source.packs) do
    if not source.bought(pack) then return true end
  end
  return false
end

function DoubleGift:Init(isPositive)
  local view = self:View()
  local title = HomeUI.MarkedKey(self, "Window/Ribbon", { "offer.double.title", "offer.rank.title" })
  self.source = title == "offer.rank.title" and rankingSource(Native.GiftManager.Instance():GetGiftData(LAST_TAPPED))
    or DEVICE
  if #self.source.packs < #PANELS or not DoubleGift.Running(self.source) then return self:Close() end
  self:TakeParts(view)
  HomeUI.Localize(self, {
    ["Window/Ribbon/Title"] = title,
    ["Window/BigPanel/Title"] = "offer.double.big",
    ["Window/SmallPanel/Title"] = "offer.double.small",
    ["Window/BigPanel/Bought/Text"] = "offer.bought",
    ["Window/SmallPanel/Bought/Text"] = "offer.bought",
  })
  -- Shown first: the goods' cells wake, and can be filled, only in a shown popup.
  view:AddPopupOpenedRecord()
  view:Open(isPositive)
  for i, pack in ipairs(self.source.packs) do self:ShowPack(PANELS[i], pack) end
  HomeUI.OnClick(self, "Window/CloseButton", function() self:Close() end)
  -- The end as it stood on opening: the last buy ends the offer, yet its flight closes.
  local endTime = self.source.endTime()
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
  for i, pack in ipairs(self.source.packs) do ids[i] = pack.id end
  view.GoodId = ids
  for _, pack in ipairs(self.source.packs) do
    for _, good in ipairs(pack.goods) do
      if Native.Match3Util.GetIdType(good.id) == Native.IdType.Card then view.gordCardList:Add(good.id) end
    end
  end
end

function DoubleGift:ShowPack(where, pack)
  HomeUI.SetText(self, where.panel .. "/Safe/Text", LocalOffers.SavingText(pack))
  self:FillGoods(HomeUI.Find(self, where.panel .. "/Goods"), pack.goods)
  LocalOffers.ShowPrice(self, where.panel .. "/" .. where.buy, pack.price)
  self:ShowBought(where, self.source.bought(pack))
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
  local source = self.source
  Native.OfferPurchase.Buy(source.type, pack.id, button, function(result)
    source.taken(pack)
    local over = not DoubleGift.Running(source)
    if over then source.finish() end
    if Server.Alive(self.gameObject) then self:ShowBought(where, source.bought(pack)) end
    LocalOffers.FlyBought(result, source.type, function()
      if over and Server.Alive(self.gameObject) then self:Close() end
    end)
  end)
end

return LocalOffers.Closable(DoubleGift)
