-- The perk loadout and the home widgets, by taps: open slot 2's list, take the first
-- pack free, buy another with coins and see it equipped; a pack the coins do not cover
-- is refused with a tip and nothing changes. Then a battle by Play carries the equipped
-- perks, the won coins fly to the bar on the way home, the cup road's first prize is
-- claimed, and after the session starts over (a fresh login sync and home page) the
-- perk, its stock and the claim are all still there. Pictures of each screen.
-- The loadout opens from this many best cups; a new account has none.
Native.Defines.Val.PerksViewUnlockCup = 0 -- luacheck: ignore 122

local pressable, held, inputBack = drive.pressable, drive.heldPerk, drive.inputBack
local Preferences = Native.engine.Preferences
local HomeData = require("Game/Home/HomeData")
local function coins()
  return Native.HttpService.Instance().LoginResult.team.coin
end

drive.home()
drive.wait(0.5)
drive.screenshot("loadout_home.png")
assert(pressable("Slot1") and pressable("Slot2"), "both slots show on the home tab")
assert(Preferences.GetInt("PropBt1", 0) == 201 and Preferences.GetInt("PropBt2", 0) == 202, "free perks at first")

-- Slot 2's list, then a paid perk out of stock: a new player's first pack is free.
drive.tap("Slot2")
drive.waitFor(function() return pressable("Perk203") end, 3)
drive.wait(0.4)
drive.screenshot("loadout_list.png")
drive.tap("Perk203")
drive.waitFor(function() return pressable("FreeButton") end, 3)
drive.wait(0.3)
drive.screenshot("loadout_info_free.png")
local before = coins()
drive.tap("FreeButton")
drive.waitFor(function() return held(203) > 0 and Preferences.GetInt("PropBt2", 0) == 203 end, 10)
drive.wait(0.8)
drive.screenshot("loadout_free_pack.png")
assert(held(203) == 20 and coins() == before, "the free pack costs nothing")
drive.expectHoldingsAsServer("after the free pack")

-- From then on packs cost coins: twenty of another perk, equipped into the slot at once.
drive.tap("Perk205")
drive.waitFor(function() return pressable("PurchaseButton") end, 3)
drive.wait(0.3)
drive.screenshot("loadout_info_lack.png")
drive.tap("PurchaseButton")
drive.waitFor(function() return held(205) > 0 and Preferences.GetInt("PropBt2", 0) == 205 end, 10)
drive.wait(0.8)
drive.screenshot("loadout_bought.png")
assert(held(205) == 20, "a pack of twenty is stocked, got " .. held(205))
assert(coins() == before - 960, "the pack's price is taken: " .. before .. " -> " .. coins())
assert(Native.NetService.Instance().Perks1Id == 205, "the battle takes the bought perk")
drive.expectHoldingsAsServer("after the pack of twenty")

-- A perk in a slot shows as selected.
drive.tap("Perk201")
drive.wait(0.5)
drive.screenshot("loadout_info_using.png")

-- Too few coins: the server refuses, a tip says so, nothing changes and input comes back.
drive.countErrors(true)
drive.tap("Perk206")
drive.waitFor(function() return pressable("PurchaseButton") end, 3)
local left = coins()
drive.tap("PurchaseButton")
drive.waitFor(function() return drive.logged("RequestBuyProduct Error") > 0 end, 10)
drive.wait(0.3)
drive.screenshot("loadout_too_few_coins.png")
drive.countErrors(false)
assert(held(206) == 0 and coins() == left, "a refused purchase changes nothing")
assert(Preferences.GetInt("PropBt2", 0) == 205, "the slot keeps its perk")
drive.wait(2.2)
drive.tap("CloseButton")
drive.wait(0.4)
assert(inputBack(), "input comes back after the tip")
drive.screenshot("loadout_closed.png")
-- The first close of the list brings the perks pack; its close button sends it away.
drive.waitFor(function() return drive.where("PerksGiftView") ~= nil and pressable("BuyButton") end, 5)
drive.wait(0.4)
drive.screenshot("loadout_perks_gift.png")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("PerksGiftView") == nil and inputBack() end, 5)

-- A battle from Play takes the loadout along.
drive.tap("PlayButton")
drive.waitForBattle()
local user = Native.BattleInfo.UserInfo
assert(user.Perks1Id == 201 and user.Perks2Id == 205, ("the battle has perks %d and %d"):format(
  user.Perks1Id, user.Perks2Id))
local coinsBefore = coins()
drive.finishBattle({ stay = true })
drive.leaveResult()
-- Home again: the won coins fly to the bar, then the page takes input.
drive.homeStarted()
drive.wait(1.4)
drive.screenshot("loadout_crown_fly.png")
drive.waitFor(function() return pressable("PlayButton") and inputBack() end, 10)
assert(coins() > coinsBefore, "the battle's coins reached the bar")

-- The cup road: the first step waits from 0 cups; claim it from the popup.
drive.tap("CupProgress")
drive.waitFor(function() return pressable("Claim0") end, 5)
drive.wait(0.5)
drive.screenshot("cup_road.png")
local beforeClaim = coins()
drive.tap("Claim0")
drive.waitFor(function() return coins() == beforeClaim + 100 and pressable("CollectButton") end, 10)
drive.wait(0.4)
drive.screenshot("cup_road_collect.png")
-- The prizes show above the cup road; "Collect" sends them home and leaves the road.
drive.tap("CollectButton")
drive.waitFor(function() return not pressable("CollectButton") end, 5)
drive.wait(0.3)
drive.screenshot("cup_road_claimed.png")
assert(not pressable("Claim0"), "the claimed step offers no second claim")
drive.tap("CloseButton")
drive.wait(0.5)

-- The session starts over: the init info comes from the server again, then the home page.
HomeData.initInfo = nil
local fetched = false
HomeData.Fetch(function() fetched = true end)
drive.waitFor(function() return fetched end, 10)
assert(held(203) == 20 and held(205) == 20, "the server kept the perks")
Native.ConfigResourceLoader.Instance():LoadScene("MainPage", "MainPage")
drive.homeStarted()
drive.waitFor(function() return pressable("PlayButton") and inputBack() end, 10)
drive.wait(0.5)
drive.screenshot("loadout_after_restart.png")
assert(Preferences.GetInt("PropBt2", 0) == 205, "the equipped perk is kept")
assert(Native.NetService.Instance().Perks1Id == 205, "and goes to the next battle")
assert(require("Game/Home/CupRoad").IsClaimed(0), "the claim is kept")
