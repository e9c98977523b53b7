-- luacheck: globals drive Tour
-- The social screens with the server's other players in them: the rankings, the
-- friends page and the invitations; the team tab's list (with a team another player
-- founded), its search, founding a team with its emblems, the team's chat, a card asked
-- for, the member list, the team's card and its leave dialog; the tournament hall with
-- its ranking, the weekly time rank and the ladder event with its friends' ranking.
Tour.area = "social"
local shot, open, stop = Tour.shot, Tour.open, Tour.stop

-- The card picker logs the offer and the ask at error level, as it always has.
for _, line in ipairs({ "team help card = ", "Ask To Server" }) do drive.expectError(line) end

drive.home()

-- Another player, who names itself and founds a team of its own.
stop("other_player", function()
  local login = drive.loginAs("tour-mira", "Mira")
  drive.postAs(login.token, "/TeamService/creatTeamV2", { name = "Night Owls", info = "Battles every evening",
    icon = "flag2", open = 1 })
end)

stop("rankings", function()
  open("SettingButton", function() return drive.pressable("RankButton") end)
  open("RankButton", "RankView")
  shot("rank_world", 1)
  open("CountryTab")
  shot("rank_region")
  open("TeamTab")
  shot("rank_teams")
end)

stop("friends", function()
  Native.MainPageController.Instance():HandleFacebookData()
  drive.wait(1)
  open("FriendsButton", function() return Tour.part("FriendPagePresenter") ~= nil end)
  shot("friends", 1)
  if drive.pressable("ChallengeButton") then
    drive.tap("ChallengeButton")
    shot("friend_challenged", 0.3)
  end
end)

stop("invite", function()
  open("InviteButton", function() return Tour.part("InviteFriendsView") ~= nil end)
  shot("invite", 0.8)
  open("FriendsRankButton", function() return drive.where("RankBackButton") ~= nil end)
  shot("invite_friends_rank", 1)
  drive.tap("RankBackButton")
  open("InviterPrizesButton", function() return drive.where("PrizesBackButton") ~= nil end)
  shot("inviter_prizes", 1)
end)

local TeamScreens = require("Game/Team/TeamScreens")
local teamPage = drive.tabPage("TeamPage")
local shown = teamPage.shown
local function typeInto(path, text) teamPage.input(path):SetText(text) end

stop("teams", function()
  -- Teams open from a count of best cups a new player lacks.
  TeamScreens.UNLOCK_CUPS = 0
  drive.tap("TeamButton")
  Native.SignalBus.OnCheckTeamState()
  Tour.waitFor(function() return shown("Teams") end, 5)
  shot("team_list", 1)
  open("CreateButton", function() return drive.pressable("FoundButton") end)
  typeInto("Teams/Create/Body/NameInput", "Tour Guides")
  typeInto("Teams/Create/Body/DescInput", "We look at every screen")
  shot("team_create")
  open("IconButton", function() return drive.pressable("Icon4") end)
  shot("team_emblems")
  drive.tap("Icon4")
  open("FoundButton", function() return TeamScreens.OwnTid() ~= 0 and shown("Chat") end)
  shot("team_chat", 1)
  Tour.waitFor(function() return Native.ChatService.Instance():IsJoinedTeam() end, 15)
  typeInto("Chat/ChatList/MsgInput", "Hello, team! 👋")
  drive.tap("SendButton")
  shot("team_chat_line", 1)
  open("AskButton", "UITeamHelpChooseCardView")
  shot("team_ask_card")
  drive.tap("Card1")
  shot("team_help_row", 1)
  open("MembersButton")
  shot("team_members", 0.8)
  drive.tap("MembersCloseButton")
  open("InfoButton", function() return drive.pressable("LeaveButton") end)
  shot("team_card")
  open("LeaveButton", function() return drive.pressable("SureLeaveButton") end)
  shot("team_leave")
end)

stop("tournament", function()
  require("Game/Rank/TournamentHall").UNLOCK_CUPS = 0
  drive.tap("TournamentButton")
  Tour.waitFor(function() return drive.pressable("TournamentJoinButton") end)
  shot("tournament_hall", 1)
  drive.tap("TournamentJoinButton")
  Tour.waitFor(function() return drive.pressable("TournamentPlayButton") end)
  shot("tournament_joined", 0.8)
  open("TimeRankButton", function() return drive.where("TimeRankPlayButton") ~= nil end)
  shot("time_rank")
  drive.tap("CloseButton")
  Tour.settle()
  open("PapaLadderButton", function() return drive.where("RankListButton") ~= nil end)
  shot("ladder_event")
  open("RankListButton", function() return drive.where("RankBackButton") ~= nil end)
  shot("ladder_event_friends")
end)

Tour.finish()
