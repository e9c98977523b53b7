-- A rewarded advert from the home page: the simulated network plays its advert full
-- screen; skipping it closes it unearned, claiming earns the reward at its close, and
-- the analytics report carries the advert's steps.
drive.home()
local ads = Native.PLADManager.Instance()
assert(ads:IsRewardReady("Freecard101"), "the home page offers rewarded adverts")

local function watch(button)
  local heard = {}
  ads:SetCustomAdId("scenario-ad")
  ads:ShowReward("Freecard101", "CardConfirmView", function() heard.complete = true end,
    function() heard.close = true end)
  drive.waitFor(function() return drive.where(button) ~= nil end, 3)
  if button == "SuccessBtn" then drive.screenshot("advert.png") end
  drive.tap(button)
  drive.waitFor(function() return heard.close end, 3)
  return heard
end

local skipped = watch("FailedBtn")
assert(not skipped.complete, "a skipped advert earns nothing")
local claimed = watch("SuccessBtn")
assert(claimed.complete, "a claimed advert earns its reward")
assert(drive.where("SuccessBtn") == nil, "and the advert is gone")
