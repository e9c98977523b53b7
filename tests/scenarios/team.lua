-- Teams by taps: the team tab's lock gives way once teams open; the player founds a
-- team whose name holds markup, quotes and an emoji, lands in its chat, sends a line
-- that comes back as typed and others after the chat link drops and comes back and
-- after the server restarts,
-- asks the team for a card (the picker sends the request, the chat shows the help
-- row, which the server keeps for a chat that enters later; a collect with nothing
-- waiting on the server is refused, takes nothing and gives input and the back key
-- back), opens the team's card
-- and leaves the team after the confirmation, which brings back the team list (a team
-- left empty is listed no more).
local TeamScreens = require("Game/Team/TeamScreens")

-- The card picker logs the offer and the ask at error level, as it always has.
for _, line in ipairs({ "team help card = ", "Ask To Server" }) do drive.expectError(line) end

drive.home()
local service = Native.HttpService.Instance()

local teamPage = drive.tabPage("TeamPage")
local shown, input = teamPage.shown, teamPage.input
local textAt, pressable = drive.textAt, drive.pressable

drive.tap("TeamButton")
drive.wait(0.6)
assert(shown("Lock"), "teams are locked for a new account")
drive.screenshot("team_locked.png")

-- Teams open from this many best cups; a new account has none.
TeamScreens.UNLOCK_CUPS = 0
Native.SignalBus.OnCheckTeamState()
drive.waitFor(function() return shown("Teams") end, 3)
drive.screenshot("team_list_empty.png")

drive.tap("CreateButton")
drive.waitFor(function() return pressable("FoundButton") end, 3)
local typed = '<b>Owls</b> "Q" 🦉'
input("Teams/Create/Body/NameInput"):SetText(typed)
input("Teams/Create/Body/DescInput"):SetText("We <3 cards")
drive.tap("IconButton")
drive.waitFor(function() return pressable("Icon4") end, 3)
drive.screenshot("team_icons.png")
drive.tap("Icon4")
drive.waitFor(function() return pressable("FoundButton") end, 3)
drive.screenshot("team_create.png")
local coins = service.LoginResult.team.coin
drive.tap("FoundButton")
drive.waitFor(function() return TeamScreens.OwnTid() ~= 0 and shown("Chat") end, 5)
assert(service.LoginResult.team.coin == coins - TeamScreens.CREATE_COINS, "founding cost its coins")
drive.waitFor(function() return teamPage.text("Chat/ChatList/Header/Body/TeamName") == typed end, 5)
assert(service.TeamInfo.t_icon == "flag4", "the chosen emblem is the team's")

-- The chat: a line comes back from the room as typed.
drive.waitFor(function() return Native.ChatService.Instance():IsJoinedTeam() end, 10)
local line = '<color=red>hi</color> "all" 🎉'
input("Chat/ChatList/MsgInput"):SetText(line)
drive.tap("SendButton")
local content = "Chat/ChatList/Messages/Body/Viewport/Content"
drive.waitForReply(function() return teamPage.text(content .. "/SelfMsgCopy/Bubble/Msg") == line end, 5)
drive.screenshot("team_chat.png")

-- A dropped link comes back by itself: the chat script starts the reconnect check,
-- the link rejoins the room, and a line typed while it was down goes then.
local chatLink = Native.ChatService.Instance()
local function ownLineShown(text)
  local lines = teamPage.find(content):GetTransform()
  for i = 0, lines:ChildCount() - 1 do
    local row = lines:GetChild(i):Owner()
    if row:Name() == "SelfMsgCopy" and textAt(row, "Bubble/Msg") == text then return true end
  end
  return false
end
drive.expectError("WebSocket OnClosed!")  -- a closed link is logged at error level
chatLink:ChatWS():Close()
drive.waitForReply(function() return not chatLink:IsConnected() end, 3)
local after = 'back <b>again</b> 🔌'
input("Chat/ChatList/MsgInput"):SetText(after)
drive.tap("SendButton")
assert(not ownLineShown(after), "nobody heard the line while the link was down")
drive.waitFor(function() return chatLink:IsConnected() and chatLink:IsJoinedTeam() end, 10)
drive.waitForReply(function() return ownLineShown(after) end, 5)

-- A server that restarts has forgotten the link's ticket: the refused address is
-- renewed with the login request, and the link and the room come back with it.
drive.allowErrors("WebSocket OnError!")
drive.allowErrors("WebSocket OnClosed!")
drive.restartServer()
drive.waitFor(function() return not chatLink:IsConnected() end, 5)
drive.waitFor(function() return chatLink:IsConnected() and chatLink:IsJoinedTeam() end, 15)
local restarted = 'after the restart ✅'
input("Chat/ChatList/MsgInput"):SetText(restarted)
drive.tap("SendButton")
drive.waitForReply(function() return ownLineShown(restarted) end, 5)

-- Asking for a card: the picker shows the offer, a pick asks and the chat shows the row.
drive.tap("AskButton")
local function offerShown()
  local picker = drive.homePart("UITeamHelpChooseCardView")
  return picker ~= nil and Native.HomeUITools.Find(picker, "Window/Body/Cards"):ActiveSelf()
end
drive.waitFor(offerShown, 5)
drive.wait(0.3)
drive.screenshot("team_ask_card.png")
drive.tap("Card1")
drive.waitFor(function() return teamPage.find(content .. "/HelpRowCopy") ~= nil end, 5)
drive.wait(0.3)
drive.screenshot("team_help_row.png")
local chat = teamPage.find("Chat/ChatList"):GetComponentOfType("UITeamChatListView"):ScriptTable()

-- A help the room told of but the server never had (a peer's stale line) shows Collect;
-- its collect is refused: the tip says so, nothing is taken, Collect goes, and input
-- and the back key come back.
assert(not shown(content .. "/HelpRowCopy/CollectButton"), "no help yet: nothing to collect")
chat:OnMessage(('{"type":11,"uid":"mate-3","to":"%s"}'):format(service.Uid))
drive.waitFor(function() return pressable("CollectButton") end, 3)
drive.wait(0.3)
drive.screenshot("team_collect.png")
drive.expectError("4314")
drive.tap("CollectButton")
drive.waitFor(function() return pressable("ConfirmButton") end, 10)
drive.wait(0.3)
drive.screenshot("team_collect_refused.png")
assert(drive.says(Native.engine.SceneObject.Find("TipView"), "Nothing to collect"), "the refusal says why")
drive.tap("ConfirmButton")
drive.waitFor(function() return drive.where("ConfirmButton") == nil and drive.inputBack() end, 5)
assert(Native.MobileTaskManager.Instance()._popupTaskEnable, "the back key is back")
assert(not shown(content .. "/HelpRowCopy/CollectButton"), "nothing waits: Collect is gone")
drive.expectHoldingsAsServer("a refused collect")

-- The server keeps the open request: a chat that has not heard it in the room (here
-- its rows are gone, as on a later start) shows it again, once.
teamPage.find(content .. "/HelpRowCopy"):DestroyNow()
chat.helpRows = {}
chat:LoadOpenHelps()
drive.waitFor(function() return teamPage.find(content .. "/HelpRowCopy") ~= nil end, 5)
chat:LoadOpenHelps()
drive.wait(0.5)
local rows = 0
local list = teamPage.find(content):GetTransform()
for i = 0, list:ChildCount() - 1 do
  if list:GetChild(i):GetSceneObject():Name() == "HelpRowCopy" then rows = rows + 1 end
end
assert(rows == 1, "the kept request shows once, not again beside its row")
assert(not shown(content .. "/HelpRowCopy/HelpButton"), "the player's own request has no Help button")


-- A mate's payloads with fields of the wrong kind still show: numbers written out,
-- anything else left empty.
chat:OnMessage('{"type":2,"uid":"mate-1","nick":42,"msg":{"x":1}}')
chat:OnMessage('{"type":10,"uid":"mate-2","data":{"cardId":101,"nickName":7}}')
local other = teamPage.find(content .. "/OtherMsgCopy")
assert(other and textAt(other, "Bubble/Nick") == "42" and textAt(other, "Bubble/Msg") == "", "a misfit line shows")
local mateHelp = chat.helpRows["mate-2"]
assert(mateHelp and textAt(mateHelp.row, "Nick") == "7", "a misfit help request shows")

-- The member list: the player alone, as the founder.
drive.tap("MembersButton")
local mate = "Chat/ChatList/Members/Body/List/Body/Viewport/Content/MateRowCopy"
drive.waitFor(function() return teamPage.text(mate .. "/Nick") == service.LoginResult.nickName end, 5)
assert(teamPage.text(mate .. "/Role") == "Founder", "the player founded the team")
assert(teamPage.text(mate .. "/Helps") == "0 sent", "no helps sent yet")
drive.screenshot("team_members.png")
drive.tap("MembersCloseButton")
drive.waitFor(function() return not shown("Chat/ChatList/Members") end, 3)

-- The team's card, and leaving after the confirmation.
drive.tap("InfoButton")
local card = function() return drive.homePart("JoinOrLeaveTeam") end
drive.waitFor(function() return card() ~= nil and pressable("LeaveButton") end, 5)
assert(textAt(card(), "Card/Window/Body/Name") == typed, "the card shows the name as typed")
drive.wait(0.3)
drive.screenshot("team_card.png")
drive.tap("LeaveButton")
drive.waitFor(function() return pressable("SureLeaveButton") end, 3)
drive.tap("SureLeaveButton")
drive.waitFor(function() return card() == nil end, 5)
assert(TeamScreens.OwnTid() == 0 and service.LoginResult.team.t_level == 0, "the login forgot the team")
drive.waitFor(function() return shown("Teams") end, 3)
drive.waitFor(function() return teamPage.text("Teams/TeamList/List/Body/Viewport/Content/Row/Name") == nil end, 5)
drive.screenshot("team_left.png")

-- The server's refusals read in words, a code it never sends in the general ones.
assert(TeamScreens.Refusal(4305) == "This team is full.", "a full team is said so")
assert(TeamScreens.Refusal(1) == "Something went wrong. Try again.", "an unknown code gets the general text")
