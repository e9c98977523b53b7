-- Five copies of a hero at once, by taps: the shop's free gift brings the coins they
-- need, and the locked hero's detail sells five copies for four times its price; they
-- fly in, and the holdings the client shows equal the server's.
local HomeData = require("Game/Home/HomeData")

local HERO = 102

local function home() return Native.MainPageController.Instance() end
local function pageScript() return home().CardSelectPresenter:ScriptTable() end
local function shopPage()
  return Native.engine.SceneObject.Find("ShopPage"):GetComponentOfType("UIShopPagePresenter"):ScriptTable()
end

drive.home()
drive.tap("ShopButton")
drive.waitFor(function() return #shopPage().cells == 6 end, 10)
local gift = shopPage():Cell(5)
drive.reachInShop("BuyBtn5")
drive.tap("BuyBtn5")
drive.wait(0.25)
drive.waitFor(function() return not gift.MaskBuyBtn:ActiveSelf() and drive.inputBack() end, 10)
drive.tap("HomeButton")
drive.waitFor(function() return drive.pressable("HeroButton") and drive.inputBack() end, 5)

drive.tap("HeroButton")
drive.waitFor(function() return home().CardSelectPresenter:Owner():ActiveInHierarchy() end, 3)
drive.wait(0.6)
drive.tap("InfoButton") -- the first price on the page: the first locked hero's
drive.waitFor(function() return pageScript().detail:Owner():ActiveInHierarchy() end, 3)
assert(pageScript().detail._cardConfig.id == HERO, "the price opens its own hero's detail")
drive.wait(0.6)
local before = drive.expectHoldingsAsServer("before the copies")
local price = pageScript().detail._cardConfig.price
drive.tap("FiveButton")
drive.waitFor(function() return HomeData.OwnedCards()[HERO] ~= nil and drive.inputBack() end, 10)
drive.wait(1)
drive.screenshot("hero_five_copies.png")
local after = drive.expectHoldingsAsServer("after the copies")
assert(after.cards[HERO] == 5 and after.coin == before.coin - 4 * price, "five copies for four times the price")
