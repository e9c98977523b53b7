-- luacheck: globals drive Tour
-- The rewards the server leaves, on a server of this part's own that leaves one
-- (rewards.rewards.json): the common reward popup that meets the player on the home
-- page, and its goods flying home on Collect.
Tour.area = "rewards"
local shot, stop = Tour.shot, Tour.stop

drive.home({ popup = "CommonRewardView" })

stop("CommonReward", function()
  Tour.waitFor(function() return Tour.pressable("Collect") end, 8)
  Tour.settle(0.8)
  shot("CommonReward")
  drive.tap("Collect")
  shot("CommonRewardFlight", 0.5)
  Tour.waitFor(function() return Tour.find("CommonRewardView") == nil end, 15)
  Tour.settle()
  shot("CommonRewardCollected")
end)

Tour.finish()
