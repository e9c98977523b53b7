-- The piggy bank by taps: its button on the home page opens the empty bank, whose
-- break button waits for a full bank; won battles fill it by their stars as the server
-- fills its own; the full bank breaks for its price, its coins fly into the holdings,
-- which then equal the server's, and the bank shows its next level, empty. A break the
-- server refuses takes nothing and gives input and the back key back. A picture of each
-- screen.
local HomeData = require("Game/Home/HomeData")

local pressable, inputBack = drive.pressable, drive.inputBack
local PANEL = "PiggyBankPanelView"

local function bank() return Native.PiggyBankManager.Instance() end

--- The server's own record of the bank.
local function serverBank()
  return drive.post("/MatchActivityService/getAssignActivityInfo", { activityId = 14 }).activityInfo
end

local function panelText(path)
  local panel = Native.engine.SceneObject.Find(PANEL)
  return Native.HomeUITools.Find(panel, "Window/" .. path):GetComponentOfType("UiText"):Text()
end

local function openPanel()
  drive.tap("PiggyBankBtn")
  drive.waitFor(function() return Native.engine.SceneObject.Find(PANEL) ~= nil and inputBack() end, 10)
  drive.wait(0.6)
end

local function backKeyCloses()
  drive.back()
  drive.waitFor(function() return Native.engine.SceneObject.Find(PANEL) == nil end, 5)
end

drive.home()
drive.expectMissingBattleArt()
drive.waitFor(function() return pressable("PiggyBankBtn") end, 10)
drive.wait(0.5)
drive.screenshot("piggy_home.png")
assert(bank():GetLevel() == 1 and bank():GetCurrentCoins() == 0, "a new player's bank: level 1, empty")

openPanel()
drive.screenshot("piggy_empty.png")
assert(panelText("Bar/Coins") == "0 / 120", "the empty bank against its capacity: " .. panelText("Bar/Coins"))
assert(not pressable("BuyButton"), "an empty bank does not break")
backKeyCloses()

-- Won battles until the bank is full: each one's stars, in the cache and on the server.
local full = false
for seed = 7, 10 do
  local before = bank():GetCurrentCoins()
  local result = drive.battle({ seed = seed })
  local server = serverBank()
  drive.waitFor(function() return bank():GetCurrentCoins() == server.userBankCoin end, 10)
  if result.myScore > result.opponentScore then
    assert(server.userBankCoin > before, "a won battle's stars fill the bank")
  else
    assert(server.userBankCoin == before, "a lost battle earns no stars")
  end
  full = server.userBankCoin == 120
  if full then break end
end
assert(full, "the battles fill the bank")
local badge = Native.HomeUITools.Find(Native.engine.SceneObject.Find("PiggyBankBtn"), "RedPoint")
assert(badge:ActiveInHierarchy(), "a full bank shows its badge")

openPanel()
drive.screenshot("piggy_full.png")
assert(pressable("BuyButton"), "a full bank breaks")
local price = 30
assert(panelText("BuyButton/Face/Caption") == tostring(price), "the level's price on the button")
local coins = HomeData.Coins()
drive.tap("BuyButton")
drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
drive.waitFor(function() return inputBack() and panelText("Bar/Coins") == "0 / 400" end, 10)
drive.screenshot("piggy_broken.png")
assert(HomeData.Coins() == coins - price + 120, ("the bank's coins, less its price: %d"):format(HomeData.Coins()))
drive.expectHoldingsAsServer("after the break")
local server = serverBank()
assert(server.userBankLevel == 2 and server.userBankCoin == 0, "the server's bank: level 2, empty")
assert(bank():GetLevel() == 2, "the panel shows the next level")
assert(not pressable("BuyButton"), "the next level's bank is empty")

-- A break the server refuses (the bank is not full there): nothing changes.
Native.ActivityManager.Instance():GetActivityInfoResult(14).activityInfo.userBankCoin = 400
Native.engine.SceneObject.Find(PANEL):GetComponentOfType("UIPiggyBankPanelView"):ScriptTable():Show()
coins = HomeData.Coins()
drive.expectError("RequestBuyProduct Error:4106")
drive.tap("BuyButton")
drive.waitFor(function() return drive.where("ConfirmButton") ~= nil and inputBack() end, 10)
drive.screenshot("piggy_refused.png")
drive.tap("ConfirmButton")
drive.waitFor(function() return drive.where("ConfirmButton") == nil and inputBack() end, 5)
assert(HomeData.Coins() == coins, "a refused break takes nothing")
drive.waitFor(function() return panelText("Bar/Coins") == "0 / 400" end, 5)
assert(not pressable("BuyButton"), "the panel shows the server's bank again")
drive.expectHoldingsAsServer("after the refused break")
backKeyCloses()
