-- A like in the tournament hall's ranking, by taps: another entrant's row offers a like,
-- which brings the liker coins as the server grants them; the same row liked again is
-- refused by the server and takes nothing, and the hall gives input and the back key back.
-- The rival's entry is made straight on the server, as another player's game would.
local json = require("rapidjson")
local ModelManager = require("Game/Model/ModelManager")
local TournamentHall = require("Game/Rank/TournamentHall")
local HomeData = require("Game/Home/HomeData")

local LIKE_COINS = 10

drive.home()

-- Another player enters the running tournament first, as a player elsewhere would.
local function post(path, body, token)
  local answer
  -- The one HTTP client carries the player's token: another's is lent for this post only.
  local util = Native.LibHttpUtil.Create()
  local own = ModelManager.GetInstance():GetUserInfoData().token
  util:SetHeader("Authorization", "Bearer " .. (token or own))
  util:Post(Native.Defines.HttpVal.Uri .. path, json.encode(body), nil, function(text)
    answer = json.decode(text)
  end, function() error("the server did not answer " .. path) end, Native.PostRetryType.NoExtraRetry)
  util:SetHeader("Authorization", "Bearer " .. own)
  drive.waitFor(function() return answer ~= nil end, 10)
  return answer.data or answer
end
local rival = post("/UserService/login", { deviceId = "like-rival", language = "en" })
assert(post("/MatchActivityService/joinAdvanceRank", {}, rival.token).coin == 900, "the rival entered for its ticket")

local function page()
  return Native.HomeUITools.Find(Native.MainPageController.Instance().MainUI, "Pages/MainPanel/TournamentPage")
end
local function shown(path)
  local found = Native.HomeUITools.Find(page(), path)
  return found ~= nil and found:ActiveInHierarchy()
end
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
