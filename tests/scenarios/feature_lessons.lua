-- The feature lessons, by following the hand and the highlight alone. At the first
-- run's 60 cups, the cup road's: the cup bar, the 60-cup step's claim in the cup road,
-- then the guide's word on the home page. Past the season pass's unlock cups, the next
-- time the home page shows, the season pass's: its button, the star bar (a touch
-- anywhere goes on), the first free prize and the premium track. A tap beside the
-- highlight does nothing; the back key and the home page's popups wait for a lesson;
-- the home page shown again starts no lesson. Pictures of each step: the hole and the
-- hand on their target. Past the album's cups, the album's lesson.
local tutorial = Native.TutorialManager.Instance()
local Track, Step = Native.TutorialTrack, Native.TutorialType

local backKey = Native.MobileTaskManager.Instance()
local team -- the login's team record, whose best cups decide which lesson is due

-- Best cups of `cups`, and the home page shown again as after a battle: the lesson those
-- cups make due shows and holds the home page.
local function lessonDue(cups)
  team.max_cup = cups
  drive.homeAgain()
  drive.waitFor(function() return tutorial.IsShowing end, 15)
  assert(tutorial.IsTutorialing, "the lesson holds the home page")
end

local function stored(track, step)
  return function() return tutorial:IsTutorialDone(track, step) end
end

-- A lesson's steps in order: `hand`, the hand is followed onto its target (its picture
-- under that name) until `done`; `touch`, the step that a touch anywhere passes, whose
-- picture is taken `settle` seconds after it shows.
local function playSteps(steps)
  for _, step in ipairs(steps) do
    if step.hand then
      drive.followHand(step.hand)
      drive.waitFor(step.done, 10)
    else
      drive.waitFor(function() return drive.pressable("ClickBtn") end, 10)
      drive.wait(step.settle or 0.5)
      drive.screenshot(step.touch)
      drive.tap("ClickBtn")
    end
  end
end

drive.reachHome()
-- The first run's settlement brings the 60 cups of the cup road's first reward: the cup
-- road's lesson is due.
team = Native.HttpService.Instance().LoginResult.team
local firstCups = drive.post("/MatchService/matchTrainSettle").maxCup
assert(firstCups == 60)
lessonDue(firstCups)
assert(not backKey._popupTaskEnable, "the back key waits for the lesson")

playSteps({
  { hand = "lesson_ladder_bar.png", done = stored(Track.Ladder, Step.LadderRewardStart) },
  { hand = "lesson_ladder_claim.png", done = stored(Track.Ladder, Step.LadderStage1Reward) },
})
-- The prize is the player's: it shows on the collect view over the road, and the road
-- closes by its own button.
drive.waitFor(function() return drive.pressable("CollectButton") end, 10)
drive.tap("CollectButton")
drive.waitFor(function() return not drive.pressable("CollectButton") and drive.pressable("CloseButton") end, 10)
drive.tap("CloseButton")
playSteps({ { touch = "lesson_ladder_done.png", settle = 0.8 } })
drive.waitFor(function() return not tutorial.IsShowing end, 5)
assert(tutorial:GetProgress(Track.Ladder) == 3 and not tutorial.IsTutorialing and backKey._popupTaskEnable,
  "the cup road's lesson is over and the home page free")

-- The best cups further battles would bring: between the pass's unlock (200) and the
-- point (320) past which a player is no longer led through it. The next time the home
-- page shows, the season pass's lesson.
lessonDue(250)
assert(not backKey._popupTaskEnable, "the back key waits for the lesson")

-- The pass's button is the target; Play lies under the dim.
local px, py = drive.where("PlayButton")
drive.drag(px, py, px, py)
drive.wait(0.5)
assert(tutorial.IsShowing and not tutorial:IsTutorialDone(Track.SeasonPass, Step.SeasonPassBtn)
  and drive.where("SearchScreen") == nil, "a tap beside the hole does nothing")
playSteps({
  { hand = "lesson_season_button.png", done = stored(Track.SeasonPass, Step.SeasonPassBtn) },
  { touch = "lesson_season_stars.png" }, -- the star bar
  -- The first free prize: the hand taps its claim, which the server grants.
  { hand = "lesson_season_claim.png", done = stored(Track.SeasonPass, Step.SeasonPassClaim) },
  { touch = "lesson_season_premium.png" }, -- the premium track, whose touch ends the lesson
})
drive.waitFor(function() return not tutorial.IsShowing end, 5)
assert(tutorial:IsTutorialDone(Track.SeasonPass, Step.SeasonPassBuyBtnTip), "the whole lesson is stored")
assert(not tutorial.IsTutorialing and backKey._popupTaskEnable, "the home page is free again")
assert(tutorial:GetProgress(Track.SeasonPass) == 4)
drive.wait(0.5)
drive.screenshot("lesson_season_done.png")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("SeasonPassView") == nil end, 5)

-- The home page shown again starts no lesson: both are done (its own popups may open now).
drive.homeAgain()
drive.wait(3)
assert(not tutorial.IsShowing and not tutorial.IsTutorialing, "no lesson once the pass's is done")

-- Past the album's cups, until a sticker is stuck in, the album's lesson: the Album tab,
-- the album's opening, its first stickers (a touch anywhere goes on), the first book
-- and the first sticker stuck in.
lessonDue(400)
playSteps({
  { hand = "lesson_album_tab.png", done = stored(Track.Sticker, Step.StickerTabBtn) },
  { hand = "lesson_album_unlock.png", done = stored(Track.Sticker, Step.StickerUnlockBtn) },
  { touch = "lesson_album_collect.png", settle = 1.5 },
  { hand = "lesson_album_book.png", done = stored(Track.Sticker, Step.StickerFirstBook) },
  { hand = "lesson_album_drag.png", done = function() return tutorial:GetProgress(Track.Sticker) == 5 end },
})
assert(not tutorial.IsShowing and not tutorial.IsTutorialing and backKey._popupTaskEnable,
  "the album's lesson is over and the home page free")
assert(tutorial:IsStickerStartDone(), "a sticker is stuck in: the album's lesson is not due again")
drive.wait(0.5)
drive.screenshot("lesson_album_done.png")
