-- The Shop tab: the server's offers, one cell each, in the order it lists them, after
-- the perks box. A cell's buy click becomes a coin purchase of its offer; the answer
-- counts the purchase and goes back to the cell, which grants and flies the goods. A
-- refused purchase uncovers the cell again and the tip says why; nothing is taken.
local json = require("rapidjson")
local HomeUI = require("Game/Home/HomeUI")
local Purchase = require("Game/Home/Purchase")
local BlindBoxCell = require("Game/Home/Shop/BlindBoxCell")
local Activities = require("Game/Home/Activities")
local LotteryTicket = require("Game/Home/Shop/LotteryTicket")
local LuaGiftManager = require("Game/Common/LuaGiftManager")
local Server = require("Game/Season/Server")
local FeatureLessons = require("Game/Tutorial/FeatureLessons")

local ShopPage = {}
ShopPage.__index = ShopPage

local SHOP_PATH = "/MatchService/getShopInfo"
ShopPage.BUY_OFFER = 2 -- the commodity type of a shop offer

-- The cell template and compiled view of each presentation kind.
local KINDS = {
  [1] = { template = "Templates/SingleCell", view = "UIShopSingleView" },
  [2] = { template = "Templates/BlindBoxCell", view = "UIShopBlindboxView", script = BlindBoxCell },
  [3] = { template = "Templates/MultipleCell", view = "UIShopMultipleView", fan = "Templates/SlotFan" },
  [4] = { template = "Templates/SingleCell", view = "UIShopSingleView" },
  [5] = { template = "Templates/BlindBoxCell", view = "UIShopBlindboxView", script = BlindBoxCell },
}

function ShopPage.new()
  return setmetatable({ ready = false, cells = {}, offers = {}, loading = false }, ShopPage)
end

-- The perks of the perk packs row.
local PACK_PERKS = { 203, 205, 206, 208 }

function ShopPage:Init()
  self.ready = true
  for _, id in ipairs(PACK_PERKS) do
    HomeUI.OnClick(self, "ShopRegion/ShopItems/PerkPacks/Pack" .. id, function() self:OpenPacks(id) end)
  end
  HomeUI.OnClick(self, "ShopRegion/ShopItems/MonthCard/MonthCardButton", ShopPage.OpenMonthCard)
  HomeUI.OnClick(self, "ShopRegion/ShopItems/Lottery/LotteryButton", LotteryTicket.OpenFromButton)
  HomeUI.OnClick(self, "ShopRegion/ShopItems/StageGift/StageGiftButton", ShopPage.OpenStageGift)
  self:Refresh()
  self:ShowActivities()
end

local STAGE_GIFT_RULE = 6 -- the server's rule of the stage gift

--- The stage gift: the server makes the offer (or answers the running one), and its
--- popup opens through the gift manager. A sold-out gift says so in a tip.
function ShopPage.OpenStageGift()
  Server.Call("/GiftBagService/createGift", { giftId = STAGE_GIFT_RULE }, function(answer)
    if answer.gift then LuaGiftManager.GetInstance():Open(answer.gift, true) end
  end)
end

--- The shop's activities: the super sale's banner reads the cache as it stands, and
--- again once the server's list has come.
function ShopPage:ShowActivities()
  local presenter = self.gameObject:GetComponentOfType("UIShopPagePresenter")
  local banner = presenter and presenter._superSaleView or self:View("ShopRegion/ShopItems/SuperSale",
    "UIShopSuperSaleView")
  if banner then banner:Init() end
  Activities.Fetch(function()
    if not Server.Alive(self.gameObject) then return end
    if banner then banner:Init() end
  end)
end

--- The month card's panel over the home page.
function ShopPage.OpenMonthCard()
  local home = Native.MainPageController.Instance()
  local object = home and home:CreateWindow("UIBuyMonthCardView", home.MainPageTsfm)
  local panel = object and object:GetComponentOfType("UIBuyMonthCardView")
  if not panel then return end
  panel:Init()
  panel:ScriptTable():Show()
  return panel
end

--- The two packs of perk `id`; too few coins for one says so.
function ShopPage:OpenPacks(id)
  local panel = self:View("BuyPropView", "UIBuyPorpView")
  local row = Native.PerksStock.Row(id)
  if not panel or not row then return end
  panel:Init()
  panel.OnCoinPay = function(tooExpensive)
    local loading = Native.UILoadingView.Instance()
    if tooExpensive and loading then loading:OpenPromp(HomeUI.Text("prop.buy.no.Epic")) end
  end
  panel.OnBuySuccess = function() end
  panel.OnCloseBuyProp = function() end
  panel:ShowIten(row)
end

--- The page's start-up step, called once a frame until it answers true.
function ShopPage:GetIE()
  return function()
    if not self.ready then self:Init() end
    return true
  end
end

--- The compiled view `class` on the page's object at `path`, or nil.
function ShopPage:View(path, class)
  local object = HomeUI.Find(self, path)
  return object and object:GetComponentOfType(class)
end

--- Asks the server for the offers and shows them; a failed request keeps what is shown.
function ShopPage:Refresh(onDone)
  if self.loading then return end
  self.loading = true
  Native.LibHttpUtil.Create():Post(Native.Defines.HttpVal.Uri .. SHOP_PATH, "{}", nil,
    function(text)
      self.loading = false
      local ok, data = pcall(json.decode, text)
      local shop = ok and type(data) == "table" and (data.data or data) or nil
      -- The page may have gone with its scene while the answer was on its way.
      if shop and type(shop.shopProduct) == "table" and Server.Alive(self.gameObject) then
        self:Show(shop.shopProduct, shop.coinProduct)
      end
      if onDone then onDone(shop ~= nil) end
    end,
    function()
      self.loading = false
      if onDone then onDone(false) end
    end,
    Native.PostRetryType.TipRetry)
end

function ShopPage:Presenter()
  return self.gameObject:GetComponentOfType("UIShopPagePresenter")
end

function ShopPage:Clear()
  for _, entry in ipairs(self.cells) do entry.cell:Owner():DestroyNow() end
  self.cells = {}
  self:Presenter().uIShopProductBaseViews:Clear()
end

--- The coin offers' row, one cell an offer; the super sale's banner holds the cells, to
--- put them back when the sale ends.
function ShopPage:ShowCoinOffers(offers)
  local row = HomeUI.Find(self, "ShopRegion/ShopItems/CoinOffers")
  local template = HomeUI.Find(self, "Templates/CoinCell")
  if not row or not template then return end
  -- Filled while hidden: the row lays its cells out again when it shows.
  row:SetActive(false)
  for _, cell in ipairs(self.coinCells or {}) do cell:Owner():DestroyNow() end
  self.coinCells = {}
  for _, offer in ipairs(offers or {}) do
    local copy = Native.engine.SceneObject.Instantiate(template, row:GetTransform(), false)
    copy:SetName("CoinOffer" .. offer.id)
    copy:SetActive(true)
    local cell = copy:GetComponentOfType("UICoinItemView")
    cell:ScriptTable():Show(offer)
    self.coinCells[#self.coinCells + 1] = cell
  end
  row:SetActive(#self.coinCells > 0)
  local banner = self:Presenter()._superSaleView
  if banner then banner._coinItem = self.coinCells end
end

--- Rebuilds the list from the offers (script tables as the server sent them).
function ShopPage:Show(offers, coinOffers)
  self:Clear()
  self:ShowCoinOffers(coinOffers)
  self.offers = offers
  local presenter = self:Presenter()
  for _, offer in ipairs(offers) do
    local kind = KINDS[offer.type]
    -- Single goods and the other offers each have their parent in the page.
    local parent = kind and (kind.view == "UIShopSingleView" and presenter._singleParent or presenter._itemParent)
    if parent then self:MakeCell(kind, offer, parent) end
  end
  self:PublishFreeOffer()
end

--- The offer that costs nothing and still has a buy left, or nil: the shop's free gift.
function ShopPage:FreeOffer()
  for _, entry in ipairs(self.cells) do
    local offer = entry.offer
    if (offer.money or 0) == 0 and (offer.buyCount or 0) < (offer.limit or 0) then return entry end
  end
  return nil
end

--- Tells the red dots whether the free gift, a spin in it, waits: the shop tab's dot,
--- the spin popup and the shop's lesson, which is due while it does.
function ShopPage:PublishFreeOffer()
  local dots = Native.RedPointManage.Instance()
  if dots then dots:ShopHaveFreeSpin(self:FreeOffer() ~= nil) end
end

--- Scrolls the offers so that `entry`'s cell stands in the middle of the shop, or as
--- near as the list's ends allow.
function ShopPage:ScrollTo(entry)
  local region = HomeUI.Find(self, "ShopRegion")
  local scroll = region and region:GetComponentOfType("ScrollRect")
  local content = scroll and scroll.content
  if not content then return end
  local room = content:Size().y - region:GetTransform():Size().y
  if room <= 0 then return end
  local offset = content:AnchoredPosition().y
    + region:GetTransform():Position().y - entry.cell:Owner():GetTransform():Position().y
  scroll:StopMovement()
  scroll:SetVerticalNormalizedPosition(math.max(0, math.min(1, 1 - offset / room)))
end

function ShopPage:MakeCell(kind, offer, parent)
  local original = HomeUI.Find(self, kind.template)
  if not original then return end
  local copy = Native.engine.SceneObject.Instantiate(original, parent, false)
  copy:SetName("Offer" .. offer.id)
  copy:SetActive(true)
  -- Named by their offer, so that a finger (or a test) can find each one.
  for _, name in ipairs({ "BuyBtn", "BuyTimesBtn" }) do
    local button = HomeUI.Find({ gameObject = copy }, name)
    if button then button:SetName(name .. offer.id) end
  end
  local cell = copy:GetComponentOfType(kind.view)
  if not cell then return end
  cell._uIMultipleCardView = self:View(kind.fan or "Templates/CardFan", "UIMultipleCardView")
  cell._uICardView = self:View("Templates/FlyCard", "UICardView")
  cell._uIClickInfoView = self:View("ClickInfo", "UIClickInfoView")
  local entry = { cell = cell, offer = offer, kind = kind }
  self.cells[#self.cells + 1] = entry
  self:Presenter().uIShopProductBaseViews:Add(cell)
  cell.OnClickBuy = function() ShopPage.Buy(entry) end
  cell.OnfinishBuy = function() entry.buying = false end
  cell.OnSpinBuySuccess = function() end
  HomeUI.SetText({ gameObject = copy }, "Title", HomeUI.Text(offer.title or ""))
  if kind.script then kind.script.Wire(cell, offer, function() ShopPage.Buy(entry) end) end
  ShopPage.InitCell(entry)
end

function ShopPage.InitCell(entry)
  if entry.kind.script then
    entry.kind.script.Init(entry.cell, entry.offer)
  else
    entry.cell:Init(entry.offer)
  end
end

--- One purchase a cell at a time: the server charges the offer's price.
function ShopPage.Buy(entry)
  if entry.buying then return end
  entry.buying = true
  Purchase.Buy(ShopPage.BUY_OFFER, entry.offer.id, function(result)
    if entry.kind.script then
      entry.kind.script.BuySuccess(entry.cell, entry.offer, result, function() entry.buying = false end)
    else
      entry.cell:AddBuyCount()
      entry.cell:BuySuccess(result)
    end
    -- The cell has counted the purchase in its offer: whether a free gift still waits.
    local page = ShopPage.Owning(entry)
    if page then page:PublishFreeOffer() end
    FeatureLessons.ShopOfferBought(entry)
  end, nil, function()
    entry.buying = false
    FeatureLessons.ShopOfferRefused(entry)
    -- The cover comes off with a fresh start of the cell; the offer is as it was.
    ShopPage.InitCell(entry)
  end)
end

--- The page that holds `entry`, while it lives.
function ShopPage.Owning(entry)
  local home = Native.MainPageController.Instance()
  local presenter = home and home.ShopPagePresenter
  local page = presenter and presenter:ScriptTable()
  for _, held in ipairs(page and page.cells or {}) do
    if held == entry then return page end
  end
  return nil
end

--- The cell of offer `id`, for the tests and the tour.
function ShopPage:Cell(id)
  for _, entry in ipairs(self.cells) do
    if entry.offer.id == id then return entry.cell end
  end
  return nil
end

return ShopPage
