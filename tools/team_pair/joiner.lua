-- luacheck: globals drive Pair
-- The joiner: finds the founder's team by its name, joins it from its card, says
-- hello, hears the answer and helps the founder's card request. Both rename themselves
-- and find each other on the rankings; the joiner redeems the invite code the founder
-- tells in the chat and claims both prizes. Then it accepts the
-- founder's challenge, battles, agrees to the rematch and battles again; the founder
-- ends it.
Pair.open()
drive.tap("SearchTab")
drive.waitFor(function() return Pair.pressable("SearchButton") end, 5)
drive.waitForReply(function()
  Pair.type("Teams/Search/SearchInput", "owls")
  drive.tap("SearchButton")
  drive.wait(1)
  return Pair.textAt(Pair.page(), "Teams/TeamList/List/Body/Viewport/Content/Row/Name") == Pair.TEAM
end, 240)
drive.screenshot("pair_joiner_found.png")
drive.tap("Row")
drive.waitForReply(function() return Pair.pressable("JoinButton") end, 10)
drive.tap("JoinButton")
drive.waitForReply(function() return Pair.shown("Chat") end, 20)
drive.waitFor(function() return Pair.view("JoinOrLeaveTeam") == nil end, 5)

Pair.say("hello from the joiner")
drive.waitForReply(function() return Pair.heard("welcome <3") end, 240)
drive.waitForReply(function() return Pair.pressable("HelpButton") end, 240)
drive.screenshot("pair_joiner_help.png")
drive.tap("HelpButton")
drive.waitForReply(function() return not Pair.pressable("HelpButton") end, 20)
print("pair joiner helped")

Pair.rename("joiner")
drive.waitForReply(function() return Pair.heard(Pair.RENAMED, Pair.NAMES.founder) end, 120)
Pair.rankings("joiner")
print("pair joiner ranked")

-- The founder's code, as the founder said it in the chat, typed into the invitation
-- popup and redeemed: the first prizes come, then the rest is claimed.
local code
drive.waitForReply(function()
  code = Pair.heardCode()
  return code ~= nil
end, 120)
local popup = Pair.openInvite()
local BODY = "Dialog/Window/Body/"
local invites = Native.InviteFriendsManager.Instance()
assert(invites.ClaimLevel == 0, "no code was entered yet")
Native.HomeUITools.Find(popup, BODY .. "CodeInput"):GetComponentOfType("InputField"):SetText(code)
drive.wait(0.3)
drive.screenshot("pair_joiner_invite_code.png")
drive.tap("RedeemButton")
drive.waitForReply(function() return invites.ClaimLevel == 1 and Pair.pressable("Claim") end, 20)
drive.wait(0.3)
drive.screenshot("pair_joiner_invite_redeemed.png")
drive.tap("Claim")
drive.waitForReply(function() return invites.ClaimLevel == 2 end, 20)
drive.wait(0.3)
assert(Native.HomeUITools.Find(popup, BODY .. "Prizes/ClaimDone"):ActiveSelf(), "both prizes are claimed")
drive.screenshot("pair_joiner_invite_claimed.png")
Pair.closeInvite()
Pair.say(Pair.REDEEMED)
print("pair joiner invited")
if Pair.SHORT then return print("pair joiner done") end

drive.waitForReply(function() return Pair.pressable("YesButton") end, 240)
drive.screenshot("pair_joiner_challenged.png")
drive.tap("YesButton")
Pair.friendBattle("joiner", "first")
drive.tap("RematchButton")
drive.waitForReply(Pair.backHome, 60)
Pair.friendBattle("joiner", "rematch")
drive.waitForReply(Pair.backHome, 60)
print("pair joiner done")
