-- The common reward popup over the reward the server leaves (common_reward.rewards.json
-- beside this scenario): it opens as the home page is reached, shows the reward's goods,
-- and Collect brings them home, after which the popup closes and what the client shows
-- is what the server holds. A collect the server refuses (the client still lists the
-- reward it took) tells why, takes nothing, keeps the reward listed and gives input
-- back; the back key closes the popup.
drive.home({ popup = "CommonRewardView" })
drive.waitFor(function() return drive.pressable("Collect") end, 5)
drive.wait(0.6)
drive.screenshot("common_reward.png")
local info = Native.HttpService.Instance().InitInfo
assert(#info.commonRewardList == 1 and info.commonRewardList[1].rid == "welcome", "the server left the reward")
local before = drive.expectHoldingsAsServer("before the collect")
local left = info.commonRewardList[1]

drive.tap("Collect")
drive.wait(0.5)
drive.screenshot("common_reward_flight.png")
drive.waitFor(function() return drive.where("CommonRewardView") == nil end, 15)
drive.waitFor(drive.inputBack, 15)
local after = drive.expectHoldingsAsServer("after the collect")
assert(after.coin == before.coin + 500, "the coins came")
assert(after.perks[203] == (before.perks[203] or 0) + 3, "the perks came")
assert(after.spins[4] == (before.spins[4] or 0) + 1, "the spin came")
assert(#info.commonRewardList == 0, "nothing is left waiting")

-- The same reward again, as a client that did not hear of its collecting lists it.
info.commonRewardList = { left }
Native.SignalBus.OnPushWindow(Native.PopupWindowType.CommonReward, true, nil)
drive.waitFor(function() return drive.pressable("Collect") end, 5)
drive.tap("Collect")
drive.waitFor(function() return drive.where("ConfirmButton") ~= nil end, 10)
drive.wait(0.3)
drive.screenshot("common_reward_refused.png")
drive.tap("ConfirmButton")
drive.waitFor(function() return drive.inputBack() and drive.pressable("Collect") end, 5)
assert(#info.commonRewardList == 1, "a refused collect keeps the reward listed")
drive.expectHoldingsAsServer("after the refused collect")
drive.back()
drive.waitFor(function() return drive.where("CommonRewardView") == nil end, 5)
assert(drive.inputBack(), "and input is back")
