-- The super sale by taps: its home button waits for the cup gate, then opens the sale's
-- popup with the server's bonus, a heap of coins and the time left; the back key closes
-- it, and "To the shop" closes it and turns the home page to the shop, where the sale's
-- banner shows the same bonus over the coin offers. A bag of coins bought there flies
-- its coins home, after which the holdings the client shows equal the server's.
local SeasonButtons = require("Game/Season/SeasonButtons")

local pressable = drive.pressable
local AID = 19

local home = Native.MainPageController.Instance

local function homePage()
  return { gameObject = Native.HomeUITools.Find(home().MainUI, "Pages/MainPanel/HomePage") }
end

local function text(path)
  return Native.engine.SceneObject.Find(path):GetComponentOfType("UiText"):Text()
end

local function popup()
  local object = Native.engine.SceneObject.Find("UISuperSaleView")
  return object and object:GetComponentOfType("UISuperSaleView")
end

local function opened()
  local view = popup()
  return view ~= nil and view:Owner():ActiveSelf() and pressable("GoShop")
end

local function openFromButton()
  drive.tap("SuperSaleButton")
  drive.waitFor(opened, 10)
  drive.wait(0.8)
end

drive.home()
drive.waitFor(function() return Native.Ver2ActivityManager.Instance():GetActivityInfoList(AID) ~= nil end, 10)
drive.wait(0.5)
-- A new player is under the gate: no button.
assert(not pressable("SuperSaleButton"), "the sale waits for 350 best cups")

-- Past the gate (the client's record of the best cups), the column's next look shows it.
Native.HttpService.Instance().LoginResult.team.max_cup = 400
SeasonButtons.FetchActivities(homePage())
drive.waitFor(function() return pressable("SuperSaleButton") end, 10)
drive.wait(1.2)
assert(text("SeasonColumn/SuperSaleButton/Time"):find("%d"), "the button shows the time left")
drive.screenshot("super_sale_button.png")

openFromButton()
local view = popup()
local sale = drive.post("/ActivityV2Service/findActivityList")
local share
for _, entry in ipairs(sale.items) do
  if entry.aid == AID then share = require("rapidjson").decode(entry.data).claim end
end
assert(text("UISuperSaleView/Window/Share/Value") == ("+%d%%"):format(share), "the popup shows the server's bonus")
assert(view._saleIcon.sprite == view._spIcon[share >= 50 and 2 or 1], "the heap of coins fits the bonus")
local left = view._endTime:Text()
assert(left:find("%d+d") or left:find("%d+h %d+m") or left:find("%d+m %d+s"),
  "the time left reads in days, hours or, in its last hour, minutes: " .. left)
drive.screenshot("super_sale.png")

-- The back key closes it, and the home page takes input again.
drive.back()
drive.waitFor(function() return popup() == nil and pressable("SuperSaleButton") end, 5)

-- "To the shop": the popup goes and the shop's page comes, with the sale's banner.
openFromButton()
drive.tap("GoShop")
local bar = home().uIHomeBottomView
drive.waitFor(function() return popup() == nil and bar.CurrentPage == 0 and not bar.IsBtnMoving end, 5)
local shop = Native.engine.SceneObject.Find("ShopPage"):GetComponentOfType("UIShopPagePresenter")
shop:ScriptTable():ShowActivities()
drive.waitFor(function() return shop._superSaleView:Owner():ActiveInHierarchy() end, 10)
drive.wait(1.2)
assert(shop._superSaleView._saleValue:Text() == share .. "%", "the banner shows the popup's bonus")
drive.screenshot("super_sale_shop.png")

-- The coin offers: the banner holds their cells, to put them back when the sale ends. The
-- server counts the sale by its own record of the best cups, which for a new player is
-- under the gate, so each bag holds its plain coins.
local page = shop:ScriptTable()
drive.waitFor(function() return #(page.coinCells or {}) > 0 end, 10)
assert(#shop._superSaleView._coinItem == #page.coinCells, "the banner holds the coin offers")
local bag = page.coinCells[1]:ScriptTable().offer
assert(bag.saleCoins == bag.coins, "no share for a player the server counts under the gate")
assert(drive.pressable("BuyCoins" .. bag.id), "the first bag can be bought")
local HomeData = require("Game/Home/HomeData")
local coins = HomeData.Coins()
drive.tap("BuyCoins" .. bag.id)
drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
drive.waitFor(function() return drive.inputBack() and not page.coinCells[1]:ScriptTable().buying end, 10)
assert(HomeData.Coins() == coins - bag.money + bag.saleCoins, "the bag's coins, less its price")
drive.expectHoldingsAsServer("coin offer")
drive.screenshot("super_sale_coin_offer.png")

-- The sale's last seconds (the cached sale made to end soon): the popup counts down to
-- its end and closes there, and the home page takes input again.
drive.tap("HomeButton")
drive.waitFor(function() return bar.CurrentPage == 2 and not bar.IsBtnMoving end, 5)
drive.wait(0.8) -- the page panel settles
local entry = Native.Ver2ActivityManager.Instance():GetActivityInfoList(AID)
entry.endTime = Native.LurvikTools.Instance():GetTimeStamp(false) + 3000
openFromButton()
drive.waitFor(function() return popup() == nil end, 5)
drive.waitFor(function() return drive.inputBack() and pressable("PlayButton") end, 3)
print("super sale: the button, the popup, the way to the shop, a bag of coins and the sale's end")
