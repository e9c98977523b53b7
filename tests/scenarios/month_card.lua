-- The month card over the days, by taps, with the game started again in between: bought in
-- the shop with today's prize; a day later (the clock moved past midnight, the game
-- restarted on its data folder and server) the login finds the new day's prize waiting,
-- the panel offers it, and it flies home; the holdings the client shows equal the
-- server's. The same day it is not offered again, a claim is refused and moves nothing,
-- and a second restart still finds it taken. Each start checks what the restart keeps:
-- the account, the time of day, and a preference set just before the quit.
local HomeData = require("Game/Home/HomeData")
local MonthCard = require("Game/Home/Shop/MonthCard")

local HOUR = 3600000
local PAST_MIDNIGHT = 10 * HOUR -- the run starts at 15:00: a day's reset and an hour more
local PRICE, PRIZE = 800, 100
local NOTE = "scenario.month_card.before_restart"
local http = Native.HttpService.Instance()
local prefs = Native.engine.Preferences
local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end
local function protectionCards() return http.InitInfo.protectionCard.count end

--- Leaves a note of this start for the next one, then restarts the game.
local function restart()
  prefs.SetString(NOTE, ("%s %d"):format(tostring(http.LoginResult.uid), now()))
  drive.restartGame()
end

--- The next start finds the same account, a clock that went on, and the note.
local function expectCarriedOver()
  local uid, at = prefs.GetString(NOTE, ""):match("^(%S+) (%d+)$")
  assert(uid, "the preference set before the quit is kept")
  assert(uid == tostring(http.LoginResult.uid), "the same account logs in again")
  assert(now() >= tonumber(at), "the time of day goes on from where it was")
end

local function openPanel()
  drive.tap("ShopButton")
  drive.waitFor(function() return Native.engine.SceneObject.Find("MonthCardButton") ~= nil end, 10)
  drive.reachInShop("MonthCardButton")
  drive.tap("MonthCardButton")
  drive.waitFor(function()
    local shown = drive.pressable("BuyButton") or drive.pressable("ClaimButton") or drive.where("Claimed") ~= nil
    return shown and drive.inputBack()
  end, 5)
  drive.wait(0.4)
end

local function closePanel()
  drive.tap("CloseButton")
  drive.wait(0.4)
end

if drive.restarts() == 0 then
  drive.home()
  openPanel()
  drive.tap("BuyButton")
  drive.waitFor(function() return drive.where("Claimed") ~= nil and drive.inputBack() end, 10)
  drive.wait(1.8)
  assert(MonthCard.Running() and MonthCard.Record().receiveStatus == 1, "bought, with today's prize")
  assert(HomeData.Coins() == 1000 - PRICE + PRIZE and protectionCards() == 1, "the price, and the first prize")
  drive.expectHoldingsAsServer("the month card bought")
  closePanel()
  drive.shiftClock(PAST_MIDNIGHT)
  restart()
end

drive.home({ dismissPopups = true })
expectCarriedOver()
local coins = HomeData.Coins()

if drive.restarts() == 1 then
  -- The next day: the login's record says the day's prize waits; the panel offers it.
  assert(MonthCard.Running() and MonthCard.Record().receiveStatus == 0, "the new day's prize waits")
  assert(protectionCards() == 0, "yesterday's protection card is over with its day")
  openPanel()
  assert(drive.pressable("ClaimButton"), "the panel offers the day's prize")
  drive.screenshot("month_card_day_two.png")
  drive.tap("ClaimButton")
  drive.wait(0.5)
  drive.screenshot("month_card_day_two_fly.png")
  drive.waitFor(function() return drive.where("Claimed") ~= nil and drive.inputBack() end, 10)
  drive.wait(1.8)
  drive.screenshot("month_card_day_two_claimed.png")
  assert(HomeData.Coins() == coins + PRIZE and protectionCards() == 1, "the day's coins and protection card")
  assert(MonthCard.Record().receiveStatus == 1, "the day's prize is taken")
  drive.expectHoldingsAsServer("the second day's prize")
  coins = HomeData.Coins()
  closePanel()
end

-- Taken today, in this start and after a restart alike: not offered, and a claim that is
-- sent anyway is refused and moves nothing.
openPanel()
assert(not drive.pressable("ClaimButton") and drive.where("Claimed") ~= nil, "the prize is not offered again")
local param = Native.SWatchAdParam()
param.type = 10
local refused
drive.expectError("GetMonthCardDayPrize Error")
http:GetMonthCardDayPrize(param, function() refused = false end, function(code) refused = code end)
drive.waitFor(function() return refused ~= nil end, 10)
assert(refused == 4105, "a second claim the same day is refused: " .. tostring(refused))
assert(HomeData.Coins() == coins and protectionCards() == 1, "the refused claim moves nothing")
drive.expectHoldingsAsServer("a second claim the same day")
closePanel()

if drive.restarts() == 1 then restart() end
print("month card: the second day's prize taken once, after a restart")
