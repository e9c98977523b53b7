-- The season pass by taps: the free prize of the first level, the premium track bought
-- with coins and its first prize. After each grant the holdings the client shows equal
-- the server's. A refused claim takes nothing and gives input and the back key back.
-- A picture of each screen.
local HomeData = require("Game/Home/HomeData")

local pressable, inputBack = drive.pressable, drive.inputBack
local expectHoldingsAsServer = drive.expectHoldingsAsServer

--- Waits until a grant has flown and input is back.
local function landed()
  drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
  drive.waitFor(inputBack, 10)
end

--- The back key closes the popup `name` (its root object).
local function backKeyCloses(name)
  drive.back()
  drive.waitFor(function() return Native.engine.SceneObject.Find(name) == nil end, 5)
end

drive.home()
drive.wait(1)
drive.screenshot("season_home.png")
expectHoldingsAsServer("at the start")

-- The season pass: level 1's free prize, then the premium track and its first prize.
drive.tap("SeasonPassButton")
drive.waitFor(function() return pressable("ClaimFree1") end, 10)
drive.wait(0.5)
drive.screenshot("season_pass.png")
local coins = HomeData.Coins()
drive.tap("ClaimFree1")
landed()
assert(HomeData.Coins() == coins + 100, "level 1's free prize: 100 coins")
assert(not pressable("ClaimFree1"), "a claimed prize is claimed once")
expectHoldingsAsServer("season pass, free prize")

drive.tap("Unlock")
drive.waitFor(function() return pressable("ClaimPay2") or pressable("ClaimPay1") end, 10)
assert(HomeData.Coins() == coins + 100 - 500, "the premium track costs 500 coins")
expectHoldingsAsServer("season pass, premium unlocked")
drive.tap("ClaimPay1")
landed()
drive.screenshot("season_pass_premium.png")

-- A claim the server refuses (level 5 is not reached): nothing changes, input comes back.
local pass = Native.engine.SceneObject.Find("SeasonPassView"):GetComponentOfType("LUAPopupWindow"):ScriptTable()
local before = HomeData.Coins()
pass:Claim(5, false)
drive.waitFor(inputBack, 10)
drive.wait(0.5)
assert(HomeData.Coins() == before, "a refused claim grants nothing")
drive.screenshot("season_pass_refused.png")
drive.tap("ConfirmButton")
drive.waitFor(function() return drive.where("ConfirmButton") == nil and inputBack() end, 5)
expectHoldingsAsServer("season pass, refused claim")
backKeyCloses("SeasonPassView")
