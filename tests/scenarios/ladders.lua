-- The tournament hall by taps: the tab's lock gives way once tournaments open; the hall
-- shows the running tournament of the server's day with its prizes and an empty
-- ranking; Join takes the ticket's coins and draws the player into a bracket; Play
-- fights the round's opponent (the board takes swipes), and back home the hall shows
-- the next round or the place; a place's prizes are collected as the server grants
-- them. The rankings page opens in the hall's place, the tournament's ranking from its
-- home page button, and the weekly rank from the hall, saying from which cups it counts.
-- The ladder event's first step is claimed and its friends' ranking lists the player;
-- the invitations show the friends' ranking and the inviter's prizes.
local TournamentHall = require("Game/Rank/TournamentHall")
local HomeData = require("Game/Home/HomeData")

drive.expectMissingBattleArt()
drive.home()

local hall = drive.tabPage("TournamentPage")
local shown, textAt = hall.shown, hall.text
local CARD, RANKING = "Hall/Card/Body/", "Hall/Ranking/Body/Viewport/Content/"

drive.tap("TournamentButton")
drive.wait(1)
assert(shown("Lock"), "tournaments are locked for a new account")
drive.screenshot("ladders_locked.png")

-- Tournaments open from this many best cups; a new account has none. The tab reads it
-- again each time it is chosen.
TournamentHall.UNLOCK_CUPS = 0
drive.tap("HomeButton")
drive.wait(0.6)
drive.tap("TournamentButton")
drive.waitFor(function() return shown("Hall") and shown(CARD .. "TournamentJoinButton") end, 5)
drive.wait(1)
assert(textAt(CARD .. "Ticket/Value") == "100", "the ticket is the table's")
assert(textAt("Hall/Prizes/Body/List/Prize1/Place") == "1st", "the first place's prizes lead")
drive.screenshot("ladders_hall.png")

local coins = HomeData.Coins()
drive.tap("TournamentJoinButton")
drive.waitFor(function() return shown(CARD .. "TournamentPlayButton") end, 5)
assert(HomeData.Coins() == coins - 100, "joining took the ticket")
assert(textAt(RANKING .. "RankRowCopy/Points") == "0", "the player is ranked with no stars yet")
assert(drive.serverState().coin == coins - 100, "the server took the same")
drive.screenshot("ladders_ranked.png")

-- The round's battle, from the hall's Play by taps: the search hears that the robot
-- plays the bracket's opponent, and the board takes the player's swipes.
local opponent = drive.post("/MatchActivityService/getAssignActivityInfo", { activityId = 15 })
  .activityInfo.bracket.opponent.nickName
assert((textAt(CARD .. "Standing") or ""):find(opponent, 1, true), "the card names the round's opponent")
assert((textAt(CARD .. "Standing") or ""):find("Quarter-finals", 1, true), "eight players start in the quarter-finals")
drive.tap("TournamentPlayButton")
local function battleState() return drive.battleState() end
drive.waitFor(function() return battleState() == "CheckInputState" end, 60)
local net = Native.NetService.Instance()
drive.cellToScreen = function(x, y) -- luacheck: ignore 122
  local p = drive.battleController().LevelPresenter:GetGrid(x, y):Position()
  return 540 + p.x * 100, 960 - p.y * 100
end
assert(drive.text("Name") ~= nil, "the battle's panels are up")
local swiped = false
local deadline = drive.seconds() + 90
while not swiped and drive.seconds() < deadline do
  local input = drive.battleController().LevelPresenter._inputManager
  if battleState() == "CheckInputState" and net:IsSelfTurn() and input:IsInputAvailable() then
    local swap = Native.Pelorin.Match3.Utilities.DetectUtil.DetectPossibleSwaps()[0]
    local before = Native.BattleInfo.UserInfo.Step
    drive.swipe(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
    drive.waitFor(function() return Native.BattleInfo.UserInfo.Step ~= before end, 5)
    assert(Native.BattleInfo.UserInfo.Step ~= before, "the round's board takes a swipe")
    swiped = true
  else
    drive.wait(0.2)
  end
end
assert(swiped, "the player had a turn to swipe in")
drive.screenshot("ladders_round_battle.png")
local result = drive.finishBattle({ stay = true })
local won = result.myScore > result.opponentScore

-- Back home, the Tournament tab shows how the round went.
drive.waitFor(function() return drive.where("Ok") ~= nil end, 30)
drive.wait(1)
drive.tap("Ok")
drive.waitFor(drive.homeUp, 30)
-- Input comes back once what the round won has flown home.
drive.waitFor(drive.inputBack, 10)
-- Back from a round, the home page leads on to the hall: no after-battle popup chain
-- starts, so the gift offer's check of the scene the player came from never runs.
local http = Native.HttpService.Instance()
assert(http.IsTournamentRunning, "the home page knows a tournament round was fought")
drive.wait(3)
assert(http.LastScene == "Match3", "the popup chain did not start after the round: " .. http.LastScene)
-- A won round leads on to the semi-finals, unless the tournament's window closed since
-- (windows end on the server's clock, every six hours, and a slow run can straddle an
-- end): the place the player reached is then fixed, as for a lost round.
local function standingShows(words) return (textAt(CARD .. "Standing") or ""):find(words, 1, true) ~= nil end
local windowClosed = false
drive.waitFor(function()
  if not shown(CARD .. "Standing") then return false end
  windowClosed = won and standingShows("You finished")
  return standingShows(won and "Semi-finals" or "You finished") or windowClosed
end, 15)
local bracket = drive.post("/MatchActivityService/getAssignActivityInfo", { activityId = 15 }).activityInfo.bracket
assert(won == (bracket.players == 4), "a won round halves the bracket, a lost one ends it")
assert(not windowClosed or bracket.place ~= nil, "the card shows a place only once the server fixed it")
drive.wait(1)
drive.screenshot("ladders_after_round.png")

-- Still in: the next round is lost on the server, which puts the player out; the tab,
-- chosen again, reads it.
if bracket.place == nil then
  local start = drive.post("/MatchMoreService/getMatchBattleInitInfo",
    { cardId = Native.NetService.Instance().UserCardId, itemList = {}, modelType = 5 })
  drive.post("/BattleService/getMatchSettleInfo",
    { roomNo = start.roomNo, myScore = 10, oppositeScore = 900, concedeStatus = false })
end
if not standingShows("You finished") then
  drive.tap("HomeButton")
  drive.wait(0.6)
  drive.tap("TournamentButton")
end
local place = won and 3 or 5
drive.waitFor(function() return shown(CARD .. "TournamentCollectButton") end, 10)
-- After the tab bar's way back the tournament page slides in: its button is shown before it is on screen.
drive.waitFor(function() return drive.pressable("TournamentCollectButton") end, 5)
assert((textAt(CARD .. "Standing") or ""):find(place == 3 and "3rd" or "5th", 1, true), "the card names the place")
drive.screenshot("ladders_place.png")

-- Collect: the place's prizes fly home, as the server granted them.
local coinsBefore = drive.serverState().coin
drive.tap("TournamentCollectButton")
drive.waitFor(function() return drive.serverState().coin == coinsBefore + (place == 3 and 300 or 100) end, 5)
drive.waitFor(function() return not shown(CARD .. "TournamentCollectButton") end, 5)
drive.wait(2)
drive.expectHoldingsAsServer("after the tournament place's prize")
assert(not shown(CARD .. "TournamentPlayButton"), "no round is left to play")

-- The rankings page in the hall's place: the world board, then the teams' tab.
drive.tap("RankingsButton")
drive.waitFor(function() return shown("RankPage") and not shown("Hall") end, 5)
drive.wait(1)
drive.screenshot("ladders_rankings.png")
drive.tap("TeamTab")
drive.wait(1)
assert(shown("RankPage/Board/Body/Pages/TeamPage") and not shown("RankPage/Board/Body/Pages/GlobalPage"),
  "one board at a time")
drive.screenshot("ladders_rankings_teams.png")
drive.tap("RankingsBackButton")
drive.waitFor(function() return shown("Hall") and not shown("RankPage") end, 5)

-- The tournament's ranking from its home page button, shown while a window runs.
drive.tap("HomeButton")
drive.waitFor(function() return drive.where("AdvanceRankBtn") ~= nil end, 10)
drive.wait(0.5)
drive.screenshot("ladders_home_buttons.png")
drive.tap("AdvanceRankBtn")
drive.waitFor(function() return drive.where("TimeRankPlayButton") ~= nil end, 5)
drive.wait(1)
drive.screenshot("ladders_advance_rank.png")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("TimeRankPlayButton") == nil end, 5)
drive.tap("TournamentButton")
drive.wait(1)

-- The weekly rank: a new player is below its cups.
drive.tap("TimeRankButton")
drive.waitFor(function() return drive.where("TimeRankPlayButton") ~= nil end, 5)
drive.wait(0.5)
drive.screenshot("ladders_time_rank.png")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("TimeRankPlayButton") == nil end, 5)

-- The ladder event: a battle's points as the result screen reports them reach the
-- first step, whose prize a tap claims; the friends' ranking lists the player.
drive.post("/ClimbLadder/matchLadder", { score = 25 })
drive.tap("PapaLadderButton")
drive.waitFor(function() return drive.where("CollectButton") ~= nil end, 5)
drive.wait(0.5)
drive.screenshot("ladders_climb.png")
local before = drive.serverState().coin
drive.tap("CollectButton")
drive.waitFor(function() return drive.serverState().coin == before + 100 end, 5)
-- The page reads the player's state again, so the claimed step offers no second claim.
drive.waitFor(function() return drive.where("CollectButton") == nil end, 5)
drive.wait(2)
drive.expectHoldingsAsServer("after the ladder step's claim")
drive.tap("RankListButton")
drive.waitFor(function() return drive.where("RankBackButton") ~= nil end, 5)
drive.wait(0.5)
drive.screenshot("ladders_climb_friends.png")
drive.tap("RankBackButton")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("RankListButton") == nil end, 5)

-- The invitations: the friends' ranking by cups (the server's other players are the
-- friends, the player among them) and the inviter's prizes, one for each friend who
-- joins.
drive.tap("HomeButton")
drive.wait(1)
drive.tap("InviteButton")
drive.waitFor(function() return drive.where("FriendsRankButton") ~= nil end, 5)
drive.tap("FriendsRankButton")
drive.waitFor(function() return drive.where("RankBackButton") ~= nil end, 5)
drive.wait(1)
drive.screenshot("ladders_invite_rank.png")
drive.tap("RankBackButton")
drive.tap("InviterPrizesButton")
drive.waitFor(function() return drive.where("PrizesBackButton") ~= nil end, 5)
drive.wait(1)
drive.screenshot("ladders_inviter_prizes.png")
drive.tap("PrizesBackButton")
