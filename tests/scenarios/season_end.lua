-- A ladder season's end by taps. A battle enters the player in the running season; the
-- clock moves past the season's end, and the next home page shows the season-end popup
-- with the prize the season's cups earned. Collect takes it: the server lowers the cups
-- to the new season's start and the prize flies home, and the holdings the client shows
-- equal the server's. A second collect is refused: it takes nothing, and input and the
-- back key come back. A picture of each page.
local HomeData = require("Game/Home/HomeData")

local pressable, inputBack = drive.pressable, drive.inputBack
local HOUR = 3600000

local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end

local function popup() return Native.engine.SceneObject.Find("Season") end

drive.home()
drive.expectMissingBattleArt()
drive.battle({ seed = 7 })
drive.expectHoldingsAsServer("after the battle")
local running = drive.post("/SeasonPassService/getSeasonInfo").activeInfo
assert(next(drive.post("/SeasonResetService/getPlayerSeason")) == nil, "no season has ended yet")

-- The season's last hour is past: the next home page brings the popup. The server's
-- return breaks the chat link, which comes back by itself.
drive.allowErrors("WebSocket OnError!")
drive.allowErrors("WebSocket OnClosed!")
drive.shiftClock(running.endTime - now() + HOUR)
local ended = drive.post("/SeasonResetService/getPlayerSeason").activityInfo
assert(ended and ended.id == running.id, "the season the player played has ended")
drive.homeAgain()
drive.waitFor(function() return pressable("ToPrizes") end, 15)
drive.wait(0.6)
drive.screenshot("season_end.png")

drive.tap("ToPrizes")
drive.waitFor(function() return pressable("Collect") end, 5)
drive.wait(0.5)
drive.screenshot("season_end_prizes.png")
local list = Native.HomeUITools.Find(popup(), "Window/Body/Prizes/List"):GetTransform()
assert(list:ChildCount() == #ended.rewardList,
  ("%d prize cells for the season's %d prizes"):format(list:ChildCount(), #ended.rewardList))
for i = 0, list:ChildCount() - 1 do
  local name = Native.HomeUITools.Find(list:GetChild(i):GetSceneObject(), "Name"):GetComponentOfType("UiText")
  assert(name:Text() ~= "", "each prize cell names its prize")
end

local coins = HomeData.Coins()
drive.tap("Collect")
drive.waitFor(function() return pressable("GoOn") end, 10)
drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
drive.waitFor(inputBack, 10)
drive.screenshot("season_end_new_season.png")
local prize = 0
for _, item in ipairs(ended.rewardList) do
  if item.id == 1 then prize = prize + item.count end
end
assert(prize > 0 and HomeData.Coins() == coins + prize, "the season's coins fly home")
local server = drive.expectHoldingsAsServer("the season's prize")
assert(next(drive.post("/SeasonResetService/getPlayerSeason")) == nil, "the season is settled")
assert(drive.post("/UserService/getUserBasicInfo").team.g_cup <= ended.recoverCup, "the cups fall to the new start")

-- A second collect: the season is settled already, so the server refuses it.
drive.expectError("4109")
popup():GetComponentOfType("UISeasonEndView"):ScriptTable():Collect()
drive.waitFor(function() return pressable("ConfirmButton") end, 10)
drive.wait(0.5)
drive.screenshot("season_end_refused.png")
assert(drive.says(Native.engine.SceneObject.Find("TipView"), "Collected already"), "the refusal says why")
drive.tap("ConfirmButton")
drive.waitFor(function() return drive.where("ConfirmButton") == nil and inputBack() end, 5)
assert(HomeData.Coins() == server.coin, "a refused collect grants nothing")
drive.expectHoldingsAsServer("a refused collect")
drive.back()
drive.waitFor(function() return popup() == nil end, 5)
drive.waitFor(function() return pressable("PlayButton") end, 5)
