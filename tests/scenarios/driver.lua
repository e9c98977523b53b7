-- The driver's own promises: waits count game steps, conditions are awaited with
-- a limit, a press on something that is not there is refused by name, the home page
-- it leads to is ready for Play, and a request may go as another player.
local start = drive.seconds()
drive.wait(0.5)
local waited = drive.seconds() - start
assert(math.abs(waited - 0.5) < 1e-9, "half a second is 30 steps, not " .. waited * 60)

local due = drive.seconds() + 1
drive.waitFor(function() return drive.seconds() >= due end, 2)
assert(drive.seconds() - due < 1 / 60 + 1e-9, "waitFor returns on the step the condition holds")

local ok, err = pcall(drive.waitFor, function() return false end, 0.25)
assert(not ok and err:find("still false after 0.25 s", 1, true), err)

assert(type(drive.buttons()) == "table")
ok, err = pcall(drive.tap, "NoSuchButton")
assert(not ok and err:find("nothing called 'NoSuchButton'", 1, true), err)

ok, err = pcall(drive.swipe, 0, 0, 1, 0)
assert(not ok and err:find("no board", 1, true), err)

-- The frame meter takes the steps between its start and its stop, each with a picture
-- built: of the 15 steps of a quarter second, the last is the one that stops it.
drive.meterFrames(true)
drive.wait(0.25)
drive.meterFrames(false)
drive.wait(0.25)
local frames = drive.frameFigures()
assert(frames.count == 14, "14 metered frames, not " .. frames.count)
assert(frames.mostDrawCalls > 0 and frames.cpuP99Ms > 0, "pictures were built and cost time")

-- drive.home leaves no lesson due however far the player goes: past the album's cups
-- (reached after some thirty battles) the home page shown again opens its popups, and
-- once they are closed Play can be pressed.
drive.home()
-- The server's cups unlock what the home page offers at 60; the client's record then
-- passes the album's.
drive.post("/MatchService/matchTrainSettle")
Native.HttpService.Instance().LoginResult.team.max_cup = 400
-- The perk loadout shows from no cups, for its lesson below.
Native.Defines.Val.PerksViewUnlockCup = 0 -- luacheck: ignore 122
drive.homeAgain()
for _ = 1, 5 do
  if pcall(drive.waitFor, function() return drive.pressable("PlayButton") end, 3) then break end
  if drive.pressable("CloseButton") then drive.tap("CloseButton") end
end
assert(drive.pressable("PlayButton"), "Play can be pressed: " .. table.concat(drive.buttons(), ","))
assert(not Native.TutorialManager.Instance().IsShowing, "no lesson holds the home page")

-- A lesson met on the way is followed as a player would: the first perk lesson, due
-- after a normal battle, leads to the free Bomb, then lets the home page go.
local tutorial = Native.TutorialManager.Instance()
Native.engine.SceneObject.Find("Perks"):GetComponentOfType("UIPropView"):CheckTutorial(Native.BattleType.NormalMode)
drive.waitFor(function() return tutorial.IsShowing end, 10)
drive.followLesson()
assert(tutorial:IsTutorialDone(Native.TutorialTrack.Perks, Native.TutorialType.PerksBombUse),
  "the perk lesson was followed to its end")
for _ = 1, 3 do
  if pcall(drive.waitFor, function() return drive.pressable("PlayButton") end, 3) then break end
  if drive.pressable("CloseButton") then drive.tap("CloseButton") end
end
assert(drive.pressable("PlayButton"), "Play can be pressed: " .. table.concat(drive.buttons(), ","))

-- Another player's requests go under its own login, and the session's go under the
-- session's again at once.
local other = drive.loginAs("driver-other", "Otto")
assert(other.uid ~= Native.HttpService.Instance().Uid, "a player of its own")
assert(drive.postAs(other.token, "/UserService/getUserBasicInfo").nickName == "Otto", "asked as the other player")
assert(drive.post("/UserService/getUserBasicInfo").uid == Native.HttpService.Instance().Uid, "and as the session again")
