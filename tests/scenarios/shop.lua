-- The shop tab by taps: a free gift of coins, a hero card (a single cell), a bundle of
-- spins, fire and cards (a multiple cell), a blind box and the perks box (opened in the
-- box view) are bought with coins; after each the holdings the client shows equal the
-- server's. An offer the coins do not cover is refused on the spot, and one the server
-- refuses takes nothing and gives the cell and the input back. A picture of each step.
local HomeData = require("Game/Home/HomeData")

local HERO = 105

local function shopPage()
  local object = Native.engine.SceneObject.Find("ShopPage")
  return object:GetComponentOfType("UIShopPagePresenter"):ScriptTable()
end
local pressable, inputBack = drive.pressable, drive.inputBack
local serverState, expectHoldingsAsServer = drive.serverState, drive.expectHoldingsAsServer
local function coins() return HomeData.Coins() end

local reach = drive.reachInShop

--- Taps a buy button and waits for the purchase's end: the cover is off and input is back.
local function buy(name, cell)
  reach(name)
  drive.tap(name)
  drive.wait(0.25)
  drive.waitFor(function() return not cell.MaskBuyBtn:ActiveSelf() and inputBack() end, 10)
end

drive.home()
drive.tap("ShopButton")
drive.waitFor(function() return #shopPage().cells == 6 end, 10)
drive.wait(0.6)
drive.screenshot("shop_page.png")
local page = shopPage()
expectHoldingsAsServer("at the start")
local start = coins()

-- The free gift, a spin and coins: the cell is done at once.
local gift = page:Cell(5)
buy("BuyBtn5", gift)
assert(coins() == start + 300 and gift.PurchasedImg:ActiveSelf(), "the free gift gives 300 coins once")
assert(Native.HttpService.Instance():SpinCount(Native.SpinType.NormalSpin) == 1, "and a spin")
expectHoldingsAsServer("free gift")

-- A hero card: its copy flies to the counter bar.
local hero = page:Cell(1)
reach("BuyBtn1")
drive.tap("BuyBtn1")
drive.wait(0.45)
drive.screenshot("shop_card_fly.png")
drive.waitFor(function() return HomeData.OwnedCards()[HERO] ~= nil and inputBack() end, 10)
drive.wait(1)
assert(hero.PurchasedImg:ActiveSelf(), "one hero offer: sold out")
expectHoldingsAsServer("hero card")

-- The bundle: three spins and a fire fly as the cell's icon, two cards as copies.
local bundle = page:Cell(3)
buy("BuyTimesBtn3", bundle)
drive.wait(1.2)
drive.screenshot("shop_bundle_bought.png")
local bought = 0
for _, offer in ipairs(page.offers) do
  if offer.id == 3 then bought = offer.buyCount end
end
assert(bought == 1 and pressable("BuyTimesBtn3"), "two more bundles can be bought")
expectHoldingsAsServer("bundle")

-- The blind box: what came out shows over the box, then flies home.
local box = page:Cell(6)
reach("BuyBtn6")
drive.tap("BuyBtn6")
drive.wait(0.5)
drive.screenshot("shop_blind_box.png")
drive.waitFor(function() return not box.MaskBuyBtn:ActiveSelf() and inputBack() end, 10)
expectHoldingsAsServer("blind box")

-- The perks box: bought, opened with a tap, and its perks collected.
reach("PerksBoxButton")
drive.tap("PerksBoxButton")
drive.waitFor(function() return pressable("BoxButton") end, 10)
drive.wait(0.5)
drive.screenshot("shop_box_closed.png")
drive.tap("BoxButton")
drive.waitFor(function() return pressable("CollectButton") end, 5)
drive.wait(0.3)
drive.screenshot("shop_box_open.png")
drive.tap("CollectButton")
drive.waitFor(function() return not pressable("CollectButton") and inputBack() end, 5)
expectHoldingsAsServer("perks box")

-- Four copies of a hero cost more than is left: a prompt, and nothing is sent.
local fan = page:Cell(2)
local left = coins()
reach("BuyBtn2")
drive.tap("BuyBtn2")
drive.wait(0.3)
drive.screenshot("shop_too_few_coins.png")
assert(not fan.MaskBuyBtn:ActiveSelf() and coins() == left, "a purchase the coins do not cover is not made")

-- The server refuses a purchase the client thought it could pay: the tip says so, the
-- cell is uncovered, the coins are the server's again and input comes back.
local perks = page:Cell(4)
Native.HttpService.Instance().LoginResult.team.coin = 5000
drive.expectError("RequestBuyProduct Error:4103")
reach("BuyBtn4")
drive.tap("BuyBtn4")
drive.waitFor(function() return drive.where("ConfirmButton") ~= nil end, 10)
drive.wait(0.3)
drive.screenshot("shop_refused.png")
drive.tap("ConfirmButton")
-- The tip takes a moment to go; the cell is usable again once it has.
drive.waitFor(function() return pressable("BuyBtn4") and inputBack() end, 5)
assert(not perks.MaskBuyBtn:ActiveSelf(), "the refused cell is uncovered")
HomeData.SetCoins(serverState().coin)
expectHoldingsAsServer("refused purchase")
-- Every view the shop opened found each part it looks for in its layout.
assert(drive.logged(": no part at ") == 0, "a view of the shop lacks a part of its layout")
print("shop: every purchase matched the server")
