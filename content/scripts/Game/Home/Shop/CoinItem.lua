-- A coin offer of the shop: a bag of coins for fewer coins, a few buys a player. While
-- the super sale runs for the player the bag holds the sale's share more, which its tag
-- tells; when the sale ends the banner puts the bag back to its plain coins
-- ("ResetCoinsData"). A bought bag's coins fly home; a sold-out bag says so.
local HomeUI = require("Game/Home/HomeUI")
local Purchase = require("Game/Home/Purchase")
local LocalOffers = require("Game/Home/Offers/LocalOffers")
local Server = require("Game/Season/Server")

local CoinItem = {}
CoinItem.__index = CoinItem

CoinItem.BUY = 2 -- the commodity type of a shop offer
-- From this many coins on, the bag shows the big heap.
local BIG_BAG = 1000

function CoinItem.new()
  return setmetatable({ buying = false }, CoinItem)
end

function CoinItem:View()
  return self.gameObject:GetComponentOfType("UICoinItemView")
end

local function part(view, path, class)
  local object = HomeUI.Find(view, path)
  return object and object:GetComponentOfType(class)
end

--- The share (percent) the sale adds to an offer as the server counts it; 0 without one.
function CoinItem.Share(offer)
  local coins, sale = offer.coins or 0, offer.saleCoins or 0
  if coins <= 0 or sale <= coins then return 0 end
  return (sale - coins) * 100 // coins
end

--- Shows `offer` (as the server lists it) and wires its buy button once.
function CoinItem:Show(offer)
  local view = self:View()
  self.offer = offer
  view.GoodsId = offer.id
  view.PageCoins = offer.coins
  view._httpService = Native.HttpService.Instance()
  -- The buy button is named by its offer, so that a finger (or a test) can find each one.
  self.button = self.button or HomeUI.Find(self, "BuyBtn")
  self.button:SetName("BuyCoins" .. offer.id)
  local button = { gameObject = self.button }
  view._btn = self.button:GetComponentOfType("Button")
  view._displayCoinText = part(self, "Coins", "UiText")
  view._saleCoinText = part(self, "Sale/Value", "UiText")
  view._salebg = HomeUI.Find(self, "Sale")
  HomeUI.SetText(button, "Price", tostring(offer.money))
  if offer.coins >= BIG_BAG then
    Native.ConfigResourceLoader.Instance():GetConfigImage("sale_coins_2", function(sprite)
      if Server.Alive(self.gameObject) then HomeUI.SetSprite(self, "Icon", sprite) end
    end)
  end
  if not self.wired then
    self.wired = true
    HomeUI.OnClick(button, "", function() self:Buy() end)
  end
  self:ShowCoins(offer.saleCoins or offer.coins, CoinItem.Share(offer))
  self:ShowBuysLeft()
end

--- The coins the bag holds, with the sale's tag when a share is added.
function CoinItem:ShowCoins(coins, share)
  local view = self:View()
  view.DisplayCoin = coins
  view._displayCoinText:SetText(tostring(coins))
  view._saleCoinText:SetText(("+%d%%"):format(share))
  view._salebg:SetActive(share > 0)
end

function CoinItem:ShowBuysLeft()
  local left = (self.offer.limit or 0) - (self.offer.buyCount or 0)
  self.button:SetActive(left > 0)
  HomeUI.Show(self, "PurchasedImg", left <= 0)
end

--- The sale has ended: the bag holds its plain coins again.
function CoinItem:ResetCoinsData()
  if not self.offer then return end
  self.offer.saleCoins = self.offer.coins
  self:ShowCoins(self.offer.coins, 0)
end

--- One purchase at a time: the server charges the price and grants the coins, which fly
--- home before the bag takes its next buy.
function CoinItem:Buy()
  if self.buying then return end
  self.buying = true
  Purchase.Buy(CoinItem.BUY, self.offer.id, function(result)
    self.offer.buyCount = (self.offer.buyCount or 0) + 1
    LocalOffers.FlyBought(result, CoinItem.BUY, function()
      self.buying = false
      if not Server.Alive(self.gameObject) then return end
      self:ShowBuysLeft()
      local view = self:View()
      if view.OnBuyCoinFinish then view.OnBuyCoinFinish() end
    end)
  end, nil, function() self.buying = false end)
end

return CoinItem
