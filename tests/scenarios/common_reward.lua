-- The common reward popup over rewards the login left waiting: it shows the first one's
-- goods; a collect the server refuses (it holds no such reward) tells why, keeps the
-- reward waiting and gives input back; the back key closes the popup.
drive.home()
local info = Native.HttpService.Instance().InitInfo
info.commonRewardList = { { rid = "gone", title = "", claimType = 1, status = 0,
  rewardList = { { id = 1, count = 250 }, { id = 203, count = 2 } } } }
Native.SignalBus.OnPushWindow(Native.PopupWindowType.CommonReward, true, nil)
drive.waitFor(function() return drive.pressable("Collect") end, 5)
drive.wait(0.6)
drive.screenshot("common_reward.png")
assert(drive.where("CommonRewardView"), "the popup shows the waiting reward")

drive.tap("Collect")
drive.waitFor(function() return drive.where("ConfirmButton") ~= nil end, 10)
drive.wait(0.3)
drive.screenshot("common_reward_refused.png")
drive.tap("ConfirmButton")
drive.waitFor(function() return drive.inputBack() and drive.pressable("Collect") end, 5)
assert(#info.commonRewardList == 1, "a refused collect keeps the reward waiting")
drive.back()
drive.waitFor(function() return drive.where("CommonRewardView") == nil end, 5)
assert(drive.inputBack(), "and input is back")
