-- The team lesson, by following the hand and the highlight alone. Once the best cups
-- open teams for a player in no team, the home page points at the Team tab, then the
-- lock screen's Unlock button, then the team screen's parts: the teams, the list to
-- join from, the founding and the search (a touch anywhere goes on). A tap beside the
-- highlight does nothing; the lesson is stored, so the home page shown again starts no
-- lesson, and the stored record says so as a restart reads it. Pictures of each step.
local tutorial = Native.TutorialManager.Instance()
local Track, Step = Native.TutorialTrack, Native.TutorialType
local backKey = Native.MobileTaskManager.Instance()
local Preferences = Native.engine.Preferences
local UNLOCK_KEY = Native.Defines.NameVal.UnlockTeam

local shown = drive.tabPage("TeamPage").shown

--- A step that a touch anywhere passes: its picture, then the touch.
local function touchStep(picture, step)
  drive.waitFor(function() return drive.pressable("ClickBtn") end, 10)
  drive.wait(0.5)
  drive.screenshot(picture)
  drive.tap("ClickBtn")
  drive.waitFor(function() return tutorial:GetProgress(Track.Team) >= step end, 5)
end

drive.reachHome()
-- The lessons of the lower cups are behind the player; teams open at 600 best cups.
tutorial:CompleteAllTutorial()
local team = Native.HttpService.Instance().LoginResult.team
assert(tutorial:GetProgress(Track.Team) == 0 and Preferences.GetInt(UNLOCK_KEY, 0) == 0)
team.max_cup = Native.Defines.Val.TeamUnlockMinCup - 1
drive.homeAgain()
drive.wait(2)
assert(not tutorial.IsShowing, "below the teams' cups no team lesson")

team.max_cup = Native.Defines.Val.TeamUnlockMinCup + 50
drive.homeAgain()
drive.waitFor(function() return tutorial.IsShowing end, 15)
assert(tutorial.IsTutorialing and not backKey._popupTaskEnable, "the lesson holds the home page and the back key")

-- The Team tab is the target; Play lies under the dim.
local px, py = drive.where("PlayButton")
drive.drag(px, py, px, py)
drive.wait(0.5)
assert(tutorial.IsShowing and tutorial:GetProgress(Track.Team) == 0 and drive.where("SearchScreen") == nil,
  "a tap beside the hole does nothing")

drive.followHand("lesson_team_tab.png")
drive.waitFor(function() return tutorial:GetProgress(Track.Team) == Step.TeamTabBtn end, 5)
-- The lock screen says teams are open and offers the Unlock button, which the hand taps
-- (its picture once the dim has come in after the pages' slide).
drive.wait(1.5)
drive.followHand("lesson_team_unlock.png")
drive.waitFor(function() return tutorial:GetProgress(Track.Team) == Step.TeamUnlockBtn end, 5)
assert(Preferences.GetInt(UNLOCK_KEY, 0) == 1, "teams are unlocked for good")
assert(shown("Teams") and not shown("Lock"), "the teams show once unlocked")

touchStep("lesson_team_teams.png", Step.TeamTagTeam)
touchStep("lesson_team_join.png", Step.TeamTagTeamJoin)
touchStep("lesson_team_create.png", Step.TeamTagCreate)
touchStep("lesson_team_search.png", Step.TeamTagSearch)
drive.waitFor(function() return not tutorial.IsShowing end, 5)
assert(not tutorial.IsTutorialing and backKey._popupTaskEnable, "the lesson is over and the home page free")
drive.wait(0.5)
drive.screenshot("lesson_team_done.png")

-- Stored: the gate, which reads the stored record and the key as a restart would, has
-- nothing to start, and the home page shown again starts no lesson.
local stored = Native.PersistentService.Instance():LoadTutorialData()
assert(stored.Team == Step.TeamTagSearch and tutorial:IsTeamUnlockStartDone())
drive.homeAgain()
drive.wait(3)
assert(not tutorial.IsShowing and not tutorial.IsTutorialing, "no lesson once the team's is done")
drive.tap("TeamButton")
drive.wait(1)
assert(shown("Teams") and not shown("Lock/Body/UnlockButton"), "the teams show at once")
