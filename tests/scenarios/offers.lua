-- The offer packs by taps. The coin pack is bought twice for coins; a third buy, which
-- the server counts as sold out though the offer on the device still shows one left,
-- is refused: it takes nothing, and input and the back key come back. The
-- returning-user pack's goods fly home. After each step the holdings the client shows
-- equal the server's. A picture of each screen.
local HomeData = require("Game/Home/HomeData")

local COIN_GIFT, BACK_GIFT = 5, 4 -- popup kinds
local HOUR = 3600000

local pressable, inputBack = drive.pressable, drive.inputBack
local function serverCoins() return drive.serverState().coin end

local function push(kind)
  Native.SignalBus.OnPushWindow(kind, true, nil)
end

local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end

drive.home()
local start = serverCoins()
assert(HomeData.Coins() == start, "the bar starts with the server's coins")

-- The coin pack: the offer the gift button stood for, as the gift manager keeps it.
local offer = { triggerType = 10002, endTime = now() + 5 * HOUR,
  gift = { id = 7001, limit = 3, buyTimes = 0, rewardList = { { id = 1, count = 600 } } } }
Native.GiftManager.Instance().luaGiftManager = { GetGiftData = function() return offer end }
push(COIN_GIFT)
drive.waitFor(function() return pressable("BuyButton") and drive.where("CoinGiftView") ~= nil end, 10)
drive.wait(0.5)
drive.screenshot("coin_pack.png")
for buy = 1, 2 do
  drive.tap("BuyButton")
  drive.wait(0.4)
  if buy == 1 then drive.screenshot("coin_pack_coins.png") end
  drive.waitFor(function() return offer.gift.buyTimes == buy and inputBack() end, 10)
  drive.wait(2.2) -- the coins' arrival
  local coins = serverCoins()
  assert(HomeData.Coins() == coins and coins == start + buy * (600 - 200), "each buy: 600 coins for 200")
  drive.expectHoldingsAsServer("coin pack, buy " .. buy)
end

-- The third: refused by the server, nothing taken.
local before = HomeData.Coins()
drive.expectError("RequestBuyProduct Error:4107")
drive.tap("BuyButton")
drive.waitFor(function() return inputBack() and not pressable("BuyButton") end, 10)
drive.wait(0.4)
drive.screenshot("coin_pack_refused.png")
assert(offer.gift.buyTimes == 2, "a refused buy is not counted")
assert(HomeData.Coins() == before and serverCoins() == before, "and takes no coins")
drive.tap("ConfirmButton") -- the refusal's tip
drive.waitFor(function() return pressable("BuyButton") end, 5)
drive.back() -- the back key closes the pack
drive.waitFor(function() return drive.where("CoinGiftView") == nil end, 5)

-- The returning-user pack: a server activity; its goods fly to the bar.
Native.ActivityManager.Instance():UpdateActivityInfo({ activityId = 11, endTime = now() + 2 * HOUR,
  activityInfo = { giftId = 7101, limit = 3, buyCount = 0,
    rewardList = { { id = 1, count = 400 }, { id = 103, count = 2 } } } })
push(BACK_GIFT)
drive.waitFor(function() return pressable("BuyButton") and drive.where("BackGiftView") ~= nil end, 10)
drive.wait(0.5)
drive.screenshot("back_pack.png")
local coins = HomeData.Coins()
drive.tap("BuyButton")
drive.wait(0.6)
drive.screenshot("back_pack_fly.png")
drive.waitFor(function() return HomeData.Coins() == coins - 150 + 400 and inputBack() end, 10)
drive.wait(2)
assert(serverCoins() == HomeData.Coins(), "the pack's price and coins")
drive.expectHoldingsAsServer("the returning player's pack")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("BackGiftView") == nil end, 5)

print("offers: the coin and returning-user packs matched the server")
