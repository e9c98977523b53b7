-- luacheck: globals drive Pair
-- The joiner: finds the founder's team by its name, joins it from its card, says
-- hello, hears the answer and helps the founder's card request. Then it accepts the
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
drive.waitFor(function() return Native.HomeUITools.Find(Pair.home(), "JoinOrLeaveTeam") == nil end, 5)

Pair.say("hello from the joiner")
drive.waitForReply(function() return Pair.heard("welcome <3") end, 240)
drive.waitForReply(function() return Pair.pressable("HelpButton") end, 240)
drive.screenshot("pair_joiner_help.png")
drive.tap("HelpButton")
drive.waitForReply(function() return not Pair.pressable("HelpButton") end, 20)
print("pair joiner helped")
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
