-- A like in the tournament hall's ranking, by taps: another entrant's row offers a like,
-- which brings the liker coins as the server grants them; the same row liked again is
-- refused by the server and takes nothing, and the hall gives input and the back key back.
-- The rival's entry is made straight on the server, as another player's game would.
local TournamentHall = require("Game/Rank/TournamentHall")
local HomeData = require("Game/Home/HomeData")

local LIKE_COINS = 10

drive.home()

-- Another player enters the running tournament first, as a player elsewhere would.
local rival = drive.loginAs("like-rival")
assert(drive.postAs(rival.token, "/MatchActivityService/joinAdvanceRank", {}).coin == 900,
  "the rival entered for its ticket")

local shown = drive.tabPage("TournamentPage").shown
local CARD = "Hall/Card/Body/"

TournamentHall.UNLOCK_CUPS = 0 -- tournaments open from some best cups; a new account has none
drive.tap("TournamentButton")
drive.waitFor(function() return shown("Hall") and drive.pressable("TournamentJoinButton") end, 10)
drive.tap("TournamentJoinButton")
drive.waitFor(function() return shown(CARD .. "TournamentPlayButton") and drive.pressable("LikeButton") end, 10)
drive.wait(0.6)
drive.screenshot("tournament_like.png")
local before = drive.expectHoldingsAsServer("after the entry")

drive.tap("LikeButton")
drive.waitFor(function() return HomeData.Coins() == before.coin + LIKE_COINS and drive.inputBack() end, 10)
assert(drive.expectHoldingsAsServer("after the like").coin == before.coin + LIKE_COINS, "a like brings its coins")

drive.expectError("RequestLikeAdvanceRank Error:4105")
drive.tap("LikeButton")
drive.waitFor(function() return drive.logged("RequestLikeAdvanceRank Error:4105") > 0 end, 10)
drive.waitFor(function() return drive.inputBack() and drive.pressable("LikeButton") end, 10)
drive.wait(0.4)
drive.screenshot("tournament_like_again.png")
assert(drive.expectHoldingsAsServer("after the second like").coin == before.coin + LIKE_COINS,
  "a row liked again brings nothing")
-- The back key is the page's again: it asks whether to leave the game.
drive.back()
drive.waitFor(function() return drive.pressable("StayButton") end, 5)
drive.tap("StayButton")
drive.waitFor(function() return drive.where("StayButton") == nil and drive.inputBack() end, 5)

-- A prize left unclaimed: the window closes with the player still in, so the round it
-- did not fight counts as lost and the place it went out at keeps its prize. The next
-- window's hall offers that prize before a new entry: Collect flies it home as the
-- server granted it, then Join enters the new tournament for the ticket alone.
local ended = drive.post("/MatchActivityService/getAssignActivityInfo", { activityId = 15 }).activityInfo
-- The server's return breaks the chat link, which comes back by itself.
drive.allowErrors("WebSocket OnError!")
drive.allowErrors("WebSocket OnClosed!")
drive.shiftClock(ended.endTime - Native.LurvikTools.Instance():GetTimeStamp(false) + 60000)
drive.waitFor(function() return drive.pressable("TournamentCollectButton") end, 15)
local lapsed = drive.post("/MatchActivityService/getAssignActivityInfo", { activityId = 15 }).activityInfo.bracket
assert(lapsed.round == ended.id and lapsed.place == 5 and not lapsed.claimed, "the closed window's place waits")
assert(not drive.pressable("TournamentJoinButton"), "the prize is taken before a new entry")
drive.wait(0.4)
drive.screenshot("tournament_unclaimed.png")
local held = drive.expectHoldingsAsServer("before the unclaimed prize")
drive.tap("TournamentCollectButton")
drive.wait(0.5)
drive.screenshot("tournament_unclaimed_prize.png")
drive.waitFor(function() return drive.pressable("TournamentJoinButton") and drive.inputBack() end, 10)
drive.wait(Native.RewardDistribution.kFlySeconds)
assert(drive.expectHoldingsAsServer("after the unclaimed prize").coin == held.coin + 100, "fifth place's prize")
drive.tap("TournamentJoinButton")
drive.waitFor(function() return drive.pressable("TournamentPlayButton") and drive.inputBack() end, 10)
drive.wait(Native.RewardDistribution.kFlySeconds)
assert(drive.expectHoldingsAsServer("after the next entry").coin == held.coin + 100 - 100,
  "the next entry takes its ticket and grants the prize no second time")
