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
