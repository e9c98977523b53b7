-- luacheck: globals drive Tour
-- The shop tab from top to bottom and what its rows open: the month card, a perk
-- pack, the perks box and the box view, a hero bought and flying home, the lucky
-- tickets with their prizes and a scratch card, the stage deal.
Tour.area = "shop"
local shot, open, stop = Tour.shot, Tour.open, Tour.stop

local function shopPage()
  local object = Tour.find("ShopPage")
  return object and object:GetComponentOfType("UIShopPagePresenter"):ScriptTable()
end

--- The shop tab, its offers loaded.
local function toShop()
  drive.tap("ShopButton")
  Tour.waitFor(function() local page = shopPage(); return page ~= nil and #page.cells > 0 end)
  Tour.settle(0.8)
end

local function scroll() return Tour.find("ShopRegion"):GetComponentOfType("ScrollRect") end

local reach = drive.reachInShop

drive.home()

-- The tour's coins: a new player's 1000, a redeemed code's 500 and the day's free 300 buy
-- the month card, a hero, the perks box and the blind box, and leave too few for the
-- fan pack.
local granted = drive.post("/MatchActivityService/redeemReward", { redeemCode = "WELCOME500" })
Native.SignalBus.OnCoinFromServer(granted.userProduct.coin)

stop("shop_page", function()
  toShop()
  shot("top")
  for i, at in ipairs({ 0.66, 0.33, 0 }) do
    scroll():StopMovement()
    scroll():SetVerticalNormalizedPosition(at)
    shot("scrolled_" .. i, 0.4)
  end
end)

stop("daily_gift", function()
  toShop()
  reach("BuyBtn5")
  drive.tap("BuyBtn5")
  shot("daily_gift", 0.6)
  Tour.settle()
end)

stop("month_card", function()
  toShop()
  reach("MonthCardButton")
  open("MonthCardButton", function() return drive.pressable("BuyButton") end)
  shot("month_card")
  drive.tap("BuyButton")
  shot("month_card_flight", 0.5)
  Tour.waitFor(function() return drive.where("Claimed") ~= nil and drive.inputBack() end)
  shot("month_card_claimed", 1.8)
end)

stop("perk_pack", function()
  toShop()
  reach("Pack203")
  open("Pack203", function() return drive.pressable("SmallPackButton") end)
  shot("perk_pack")
end)

stop("hero_offer", function()
  toShop()
  reach("BuyBtn1")
  drive.tap("BuyBtn1")
  shot("hero_flight", 0.45)
  Tour.settle(1)
end)

stop("perks_box", function()
  toShop()
  reach("PerksBoxButton")
  open("PerksBoxButton", function() return drive.pressable("BoxButton") end)
  shot("box_closed")
  open("BoxButton", function() return drive.pressable("CollectButton") end)
  shot("box_open", 0.3)
  drive.tap("CollectButton")
end)

stop("blind_box", function()
  toShop()
  reach("BuyBtn6")
  drive.tap("BuyBtn6")
  shot("blind_box", 0.5)
  Tour.settle(1)
end)

stop("too_few_coins", function()
  toShop()
  reach("BuyBtn2")
  drive.tap("BuyBtn2")
  shot("too_few_coins", 0.3)
end)

stop("lottery", function()
  toShop()
  reach("LotteryButton")
  open("LotteryButton", function() return drive.pressable("Exchange5") end)
  shot("lottery")
  open("InfoButton", function() return drive.pressable("InfoClose") end)
  shot("lottery_prizes")
  drive.tap("InfoClose")
  Tour.settle(0.3)
  open("Exchange5", function() return drive.pressable("TapToOpen") end)
  shot("lottery_card")
  drive.tap("TapToOpen")
  shot("lottery_scratched", 1.5)
  Tour.waitFor(function() return drive.inputBack() and not drive.pressable("RedeemClose") end, 15)
end)

stop("stage_gift", function()
  toShop()
  reach("StageGiftButton")
  open("StageGiftButton", function() return drive.pressable("StageBuy1") end)
  shot("stage_gift")
end)

stop("super_sale", function()
  -- The sale's banner tops the offers for players past its cups.
  Native.HttpService.Instance().LoginResult.team.max_cup = 400
  toShop()
  shopPage():ShowActivities()
  scroll():SetVerticalNormalizedPosition(1)
  shot("super_sale", 1.2)
end)

Tour.finish()
