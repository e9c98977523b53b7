-- The tournament hall by taps: the tab's lock gives way once tournaments open; the hall
-- shows the running tournament of the server's day with its prizes and an empty
-- ranking; Join takes the ticket's coins, a battle is fought, and back home the
-- ranking holds the player with the battle's stars. The weekly rank opens from the hall
-- and says from which cups it counts.
local TournamentHall = require("Game/Rank/TournamentHall")
local HomeData = require("Game/Home/HomeData")

drive.expectMissingBattleArt()
drive.home()

local function page()
  return Native.HomeUITools.Find(Native.MainPageController.Instance().MainUI, "Pages/MainPanel/TournamentPage")
end
local function shown(path)
  local found = Native.HomeUITools.Find(page(), path)
  return found ~= nil and found:ActiveInHierarchy()
end
local function textAt(path)
  local object = Native.HomeUITools.Find(page(), path)
  local text = object and object:GetComponentOfType("UiText")
  return text and text:Text()
end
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

-- A battle (the hall's Play starts the same search as the home page's): the server
-- counts its stars for the tournament.
drive.tap("HomeButton")
drive.wait(0.6)
drive.battle({ seed = 3 })
drive.tap("TournamentButton")
drive.waitFor(function() return (textAt(CARD .. "Standing") or ""):find("battles played: 1") ~= nil end, 10)
drive.wait(1)
local own = drive.post("/MatchActivityService/getAssignActivityInfo", { activityId = 15 }).activityInfo.selfRank
assert(own.totalValue == 1, "the server counted the battle")
assert(textAt(RANKING .. "RankRowCopy/Points") == tostring(own.value), "the row shows the server's stars")
drive.screenshot("ladders_after_battle.png")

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
