-- luacheck: globals drive Pair
-- The founder: founds the team by taps, waits for the joiner's line and answers it,
-- asks the team for a card and waits until the joiner's help reached the row, then
-- collects it by taps: the card flies home and the holdings the client shows equal the
-- server's. Both rename themselves and find each other
-- on the rankings; the founder tells its invite code in the chat, and once the joiner
-- redeemed it, claims its own prize for the joiner. Then it challenges the joiner from the
-- team's member list, they battle, both ask for a rematch, battle again, and the
-- founder says no thanks.
Pair.open()
drive.tap("CreateButton")
drive.waitFor(function() return Pair.pressable("FoundButton") end, 5)
Pair.type("Teams/Create/Body/NameInput", Pair.TEAM)
drive.tap("FoundButton")
drive.waitForReply(function() return Pair.shown("Chat") end, 10)
print("pair founded " .. tostring(Pair.TeamScreens.OwnTid()))

drive.waitForReply(function() return Pair.heard("hello from the joiner") end, 240)
Pair.say("welcome <3")
drive.screenshot("pair_founder_chat.png")

drive.tap("AskButton")
drive.waitForReply(function()
  local picker = Pair.view("UITeamHelpChooseCardView")
  return picker ~= nil and Native.HomeUITools.Find(picker, "Window/Body/Cards"):ActiveSelf()
end, 20)
drive.tap("Card1")
local row = Pair.CONTENT .. "/HelpRowCopy/Count/Help1"
drive.waitForReply(function() return Pair.shown(row) end, 240)
drive.screenshot("pair_founder_helped.png")

local service = Native.HttpService.Instance()
local param = Native.SCommonTeamParam()
param.tid = Pair.TeamScreens.OwnTid()
local members
service:RequestTeamItemsList(param, function(result) members = result end, function() end)
drive.waitForReply(function() return members ~= nil end, 20)
assert(#members.item == 2, "two members")
assert(members.item[1].help == 1, "one help reached the founder's request")
print("pair founder helped")

-- The helped card is collected from the row by taps; it flies home, once.
local HomeData = require("Game/Home/HomeData")
local helpRow = Native.HomeUITools.Find(Pair.page(), Pair.CONTENT .. "/HelpRowCopy")
local cardId = helpRow:GetComponentOfType("UITeamChatHelpItemView").data.cardId
local function held()
  local card = HomeData.OwnedCards()[cardId]
  return card and card.count or 0
end
local before = held()
drive.waitFor(function() return Pair.pressable("CollectButton") end, 10)
drive.tap("CollectButton")
drive.waitForReply(function() return held() == before + 1 end, 20)
drive.wait(0.4)
drive.screenshot("pair_founder_collect_flying.png")
drive.wait(Native.RewardDistribution.kFlySeconds)
drive.waitFor(function() return drive.inputBack() and Native.MobileTaskManager.Instance()._popupTaskEnable end, 10)
assert(not Pair.pressable("CollectButton"), "nothing more waits: Collect is gone")
drive.screenshot("pair_founder_collected.png")
drive.expectHoldingsAsServer("team help collected")
print("pair founder collected")

-- Both rename themselves; once the joiner's line comes under its new name, both are on
-- the rankings as they named themselves.
Pair.rename("founder")
drive.waitForReply(function() return Pair.heard(Pair.RENAMED, Pair.NAMES.joiner) end, 120)
Pair.rankings("founder")
print("pair founder ranked")

-- The founder's invite code goes to the joiner over the chat; once the joiner redeemed
-- it, the founder's prizes list the joiner under its new name, and are claimed.
local popup = Pair.openInvite()
local BODY = "Dialog/Window/Body/"
local code = Pair.textAt(popup, BODY .. "Code")
Pair.closeInvite()
Pair.say(Pair.CODE_LINE .. code)
drive.waitForReply(function() return Pair.heard(Pair.REDEEMED, Pair.NAMES.joiner) end, 120)
popup = Pair.openInvite()
drive.tap("InviterPrizesButton")
local prizes = BODY .. "InviterPrizes/Body/"
local firstRow = prizes .. "List/Body/Viewport/Content/RewardRowCopy/Reward/Name"
drive.waitForReply(function() return Pair.textAt(popup, firstRow) == Pair.NAMES.joiner end, 20)
drive.waitFor(function() return Pair.pressable("InviterClaimButton") end, 5)
drive.wait(0.3)
drive.screenshot("pair_founder_invitee.png")
local invites = Native.InviteFriendsManager.Instance()
drive.tap("InviterClaimButton")
drive.waitForReply(function() return invites.RewardCount == 1 and not Pair.pressable("InviterClaimButton") end, 20)
assert(Pair.textAt(popup, firstRow) == Pair.NAMES.joiner, "the claimed prize still names the joiner")
drive.wait(0.3)
drive.screenshot("pair_founder_invitee_claimed.png")
drive.tap("PrizesBackButton")
Pair.closeInvite()
print("pair founder invited")
if Pair.SHORT then return print("pair founder done") end

drive.tap("MembersButton")
drive.waitForReply(function() return Pair.pressable("ChallengeButton") end, 20)
drive.screenshot("pair_founder_members.png")
drive.tap("ChallengeButton")
Pair.friendBattle("founder", "first")
drive.tap("RematchButton")
drive.waitForReply(Pair.backHome, 60)
Pair.friendBattle("founder", "rematch")
-- The answers come in one after the other: no thanks follows the rematch button.
drive.waitForReply(function() return Pair.pressable("NoThanksButton") end, 10)
drive.tap("NoThanksButton")
drive.waitForReply(Pair.backHome, 60)
print("pair founder done")
