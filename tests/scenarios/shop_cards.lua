-- The shop's month card and perk packs by taps: the month card is bought with coins and
-- today's prize (coins and a protection card) flies home with it, so the panel shows it
-- claimed; a small pack of a perk is bought in the pack panel, and the big pack, which
-- the coins left do not cover, is refused there. After each step the holdings the
-- client shows equal the server's. A picture of each screen.
local HomeData = require("Game/Home/HomeData")

local pressable, inputBack, held = drive.pressable, drive.inputBack, drive.heldPerk

--- The server's coins and the start record it keeps (`init`).
local function server()
  return { coin = drive.post("/UserService/getUserBasicInfo").team.coin,
    init = drive.post("/UserService/loginSync").initInfo }
end

local reach = drive.reachInShop

drive.home()
drive.tap("ShopButton")
drive.waitFor(function() return Native.engine.SceneObject.Find("MonthCardButton") ~= nil end, 10)
reach("MonthCardButton")

-- The month card: bought, and today's prize with it.
drive.tap("MonthCardButton")
drive.waitFor(function() return pressable("BuyButton") end, 5)
drive.wait(0.4)
drive.screenshot("month_card_buy.png")
drive.tap("BuyButton")
drive.wait(0.5)
drive.screenshot("month_card_fly.png")
drive.waitFor(function() return drive.where("Claimed") ~= nil and inputBack() end, 10)
drive.wait(1.8)
drive.screenshot("month_card_claimed.png")
local state = server()
assert(HomeData.Coins() == state.coin and state.coin == 1000 - 800 + 100, "the card's price, and its first prize")
local card = Native.HttpService.Instance().InitInfo.protectionCard
assert(card.count == state.init.protectionCard.count and card.count == 1, "the protection card is held")
assert(card.expireTime > Native.LurvikTools.Instance():GetTimeStamp(false), "valid to the end of the day")
assert(state.init.monthlyCard.receiveStatus == 1, "today's prize is taken")
drive.tap("CloseButton")
drive.wait(0.4)

-- The perk packs: the small pack of 203 for 250 coins; the big one is too dear now.
reach("Pack203")
drive.tap("Pack203")
drive.waitFor(function() return pressable("SmallPackButton") end, 5)
drive.wait(0.4)
drive.screenshot("perk_packs.png")
-- Opened for the first time, the panel shows the player's coins and its close button works.
local panel = Native.engine.SceneObject.Find("BuyPropView")
local coins = Native.HomeUITools.Find(panel, "Window/Coins/Value"):GetComponentOfType("UiText"):Text()
assert(coins == tostring(HomeData.Coins()), "the panel's coins: " .. coins)
drive.tap("CloseButton")
drive.waitFor(function() return not pressable("SmallPackButton") end, 3)
drive.tap("Pack203")
drive.waitFor(function() return pressable("SmallPackButton") end, 5)
drive.tap("SmallPackButton")
drive.waitFor(function() return held(203) == 5 and inputBack() end, 10)
state = server()
assert(HomeData.Coins() == state.coin and state.coin == 50, "the small pack's price")
drive.tap("Pack203")
drive.waitFor(function() return pressable("BigPackButton") end, 5)
drive.tap("BigPackButton")
drive.wait(0.3)
drive.screenshot("perk_pack_too_dear.png")
assert(HomeData.Coins() == 50 and held(203) == 5, "a pack the coins do not cover is not bought")
drive.wait(2.2) -- the prompt's time
drive.tap("CloseButton")
drive.wait(0.4)
assert(not pressable("BigPackButton"), "the panel closes")
print("shop cards: the month card and the packs matched the server")
