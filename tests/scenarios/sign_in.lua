-- The daily sign-in by taps: the settings' sign-in row opens the week with today's prize
-- on offer and its red dot lit; Collect flies the prize home, after which the holdings
-- the client shows equal the server's and the day is not offered again (a second sign
-- of it is refused and takes nothing). A day later the next day is offered, and two
-- days after that the day between is missed and made up for coins.
local HomeData = require("Game/Home/HomeData")

local DAY = 86400000
local MAKE_UP_PRICE = 100

local pressable, inputBack = drive.pressable, drive.inputBack
local expectHoldingsAsServer = drive.expectHoldingsAsServer

local function dots() return Native.RedPointManage.Instance() end

local function popup()
  local object = Native.engine.SceneObject.Find("UISignPresenter")
  return object and Native.HomeUITools.ScriptOf(object, "")
end

--- The week's day `day` as the server has it.
local function serverDay(day)
  return drive.post("/MatchMoreService/getSignInfo").daySignList[day]
end

local function landed()
  drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
  drive.waitFor(inputBack, 10)
end

--- Opens the popup from the settings' sign-in row, once it shows the server's week.
local function openSignIn()
  drive.waitFor(function() return pressable("SettingButton") end, 5)
  drive.tap("SettingButton")
  drive.waitFor(function() return pressable("SignButton") end, 5)
  drive.tap("SignButton")
  drive.waitFor(function() return popup() ~= nil and popup().info ~= nil and inputBack() end, 10)
  drive.wait(0.6)
end

--- The back key closes the popup, then the settings menu.
local function closeSignIn()
  drive.back()
  drive.waitFor(function() return Native.engine.SceneObject.Find("UISignPresenter") == nil end, 5)
  drive.back()
  drive.wait(0.6)
end

drive.home()
expectHoldingsAsServer("at the start")
drive.waitFor(function() return dots()._isShowSignRedPoint end, 10)

openSignIn()
assert(popup().info.currentDay == 1, "a new player's week starts today")
assert(pressable("SignCollect"), "today's prize is on offer")
drive.screenshot("sign_in.png")

local coins = HomeData.Coins()
drive.tap("SignCollect")
landed()
assert(HomeData.Coins() == coins + 100, "day 1's prize: 100 coins")
assert(serverDay(1).status == 2, "the server has day 1 signed")
expectHoldingsAsServer("day 1 collected")
drive.waitFor(function() return not pressable("SignCollect") end, 5)
assert(not dots()._isShowSignRedPoint, "a signed day puts the red dot out")
drive.screenshot("sign_in_collected.png")

-- A second sign the same day: refused with its tip, nothing taken, input back.
coins = HomeData.Coins()
popup():Sign(nil)
drive.waitFor(function() return pressable("ConfirmButton") end, 10)
drive.screenshot("sign_in_refused.png")
drive.tap("ConfirmButton")
drive.waitFor(function() return drive.where("ConfirmButton") == nil and inputBack() end, 10)
drive.waitFor(function() return not popup().busy end, 10)
assert(HomeData.Coins() == coins, "a refused sign grants nothing")
assert(not pressable("SignCollect"), "a signed day is not offered again")
expectHoldingsAsServer("second sign refused")
closeSignIn()

-- The next day: its prize is offered again, and the red dot comes back with the home page.
-- The server's return on the moved clock breaks the chat link, which comes back by itself.
drive.allowErrors("WebSocket OnError!")
drive.allowErrors("WebSocket OnClosed!")
drive.shiftClock(DAY)
drive.homeAgain()
drive.wait(1)
drive.screenshot("sign_in_next_home.png")
drive.waitFor(function() return dots()._isShowSignRedPoint end, 10)
openSignIn()
assert(popup().info.currentDay == 2 and pressable("SignCollect"), "the next day is offered")
drive.tap("SignCollect")
landed()
assert(serverDay(2).status == 2, "the server has day 2 signed")
expectHoldingsAsServer("day 2 collected")
closeSignIn()

-- Two days on, day 3 was missed: its make-up costs coins and brings its prize.
-- (The week may turn over on the way: what the new home page opens, a season's end, is closed.)
drive.shiftClock(2 * DAY)
drive.homeAgain()
drive.closePopups()
openSignIn()
assert(popup().info.currentDay == 4 and serverDay(3).status == 3, "day 3 is missed")
assert(pressable("MakeUp3"), "a missed day offers its make-up")
drive.screenshot("sign_in_missed.png")
coins = HomeData.Coins()
drive.tap("MakeUp3")
landed()
assert(HomeData.Coins() == coins - MAKE_UP_PRICE + 200, "day 3's 200 coins for 100")
assert(serverDay(3).status == 2 and not pressable("MakeUp3"), "the made-up day is signed")
expectHoldingsAsServer("day 3 made up")
assert(pressable("SignCollect"), "today's prize still waits")
closeSignIn()
