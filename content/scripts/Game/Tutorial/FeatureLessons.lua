-- The home page's feature lessons, once the first run is over: when a feature unlocks,
-- its lesson leads the player to it one highlighted control at a time, with the hand
-- and a speech pop-up, and stores each step as it is done, so a lesson that was left
-- is not shown again. The lessons here:
-- - the cup road's first reward (at 60 best cups): the cup bar, the claim of the
--   60-cup step in the cup road, then the guide's word on the home page;
-- - the season pass (from its unlock cups): its button, the star bar, the first free
--   prize and the premium track;
-- - the sticker album (past its cups, until a sticker is stuck in): the Album tab, the
--   album's opening, its first stickers, the first book and the first sticker stuck in;
-- - the shop (its tab opened past the cup road's first reward while the free gift, a
--   spin in it, waits): the offers scroll to the gift, which is shown, then taken;
-- - teams (at their cups, for a player in no team who has not unlocked them): the Team
--   tab, the lock screen's Unlock button, then the team screen's parts: the teams, the
--   joining, the founding and the search.
-- Their gates read the account: the service's ladder list, which this module fills
-- afresh from the cup road, and the season pass from the server, which it puts in the
-- scripts' model.
local HomeUI = require("Game/Home/HomeUI")
local CupRoad = require("Game/Home/CupRoad")
local ModelManager = require("Game/Model/ModelManager")
local Server = require("Game/Season/Server")
local TutorialFlow = require("Game/Tutorial/TutorialFlow")
local TeamScreens = require("Game/Team/TeamScreens")

local FeatureLessons = {}

local Track, Step = Native.TutorialTrack, Native.TutorialType
local Direction = Native.Pelorin.Match3.Types.Direction
local SEASON_INFO = "/SeasonPassService/getSeasonInfo"
local LADDER_STEP_CUPS = 60
local SEASON_COLUMN = "SeasonColumn/SeasonPassButton"
local ALBUM_TAB = "BookButton"
local TEAM_TAB = "TeamButton"
local SHOP_PAGE, TEAM_PAGE, ALBUM_PAGE = 0, 1, 4 -- the tabs' places on the bottom bar
local PASS_HEADER = "Window/Body/Outer/Content/Header/"
local HAND_HEIGHT = 170 -- how far the hand hangs below the point it taps, canvas pixels
local NO_HAND = { x = 0, y = 0, z = 0 } -- the hand at its own size
local POPUP_OPEN_SECONDS = 0.1
local FRAME_SECONDS = 1 / 60

-- The lesson running now: { track =, home = the home page's view, popup = the popup's view }.
local lesson = nil

local function tutorial() return Native.TutorialManager.Instance() end

local function mainCanvas()
  local home = Native.MainPageController.Instance()
  return home and home:GetMainUICanvas()
end

local function rectOf(object) return object and object:GetTransform() or nil end

--- Holds the home page for a lesson (its popups wait, the back key does nothing), or lets it go.
local function holdHome(on)
  tutorial().IsTutorialing = on
  Native.MobileTaskManager.Instance():SetEnable(not on)
end

--- The world extent of `rect` (the canvas's world is its pixels): centre x, bottom, top.
local function extent(rect)
  local at, size, pivot = rect:Position(), rect:Size(), rect:Pivot()
  return at.x + size.x * (0.5 - pivot.x), at.y - size.y * pivot.y, at.y + size.y * (1 - pivot.y)
end

-- The part the hand taps in the step on show, nil while no hand shows.
local handAt

--- A speech pop-up by `rect`, below it (its arrow up) or above it (its arrow down), its
--- arrow on the control; the pop-up keeps itself whole on the screen. Below, it also
--- clears the hand.
local function say(rect, key, below)
  local x, bottom, top = extent(rect)
  if below and handAt then bottom = math.min(bottom, handAt:Position().y - HAND_HEIGHT) end
  tutorial():ShowDialogPop({ x = x, y = below and bottom or top }, HomeUI.Text(key),
    below and Direction.Up or Direction.Down, x, false)
end
local function sayBelow(rect, key) say(rect, key, true) end
local function sayAbove(rect, key) say(rect, key, false) end

--- Where the hand taps on `rect`: the overlay puts the hand on a part's pivot, so a part
--- whose pivot lies well inside stands in for a control pivoted on its edge: a button's
--- face, the cup bar's bar, a badge's glyph.
local function handPart(rect)
  for _, name in ipairs({ "Face", "Bar", "Disc/Glyph" }) do
    local part = Native.HomeUITools.Find(rect:Owner(), name)
    if part then return part:GetTransform() end
  end
  return rect
end

--- Highlights `rect` under `parent`; with `tap` the hand taps it (the touch goes through).
local function highlight(rect, parent, tap)
  handAt = tap and handPart(rect) or nil
  tutorial():ShowTutorialView(rect, parent, handAt, false, NO_HAND)
end

--- Stores `step` of the running lesson and reports it.
local function done(step)
  local manager = tutorial()
  manager:SaveTutorialProgress(lesson.track, step)
  manager:LogEvent(step)
end

local function finish()
  tutorial():HideClickView()
  holdHome(false)
  lesson = nil
end

local function advance(step, rect)
  tutorial():HideToNextClickView()
  tutorial():ShowNextTutorial(lesson.track, step, rect)
end

--- Calls `fn` as soon as the home page's panel stands at the tab page `page`: a tab's
--- step points into a page that slides in first, and a hole made while it slides would
--- stay where the page was.
local function whenPageStands(page, fn)
  local tools = Native.LurvikTools.Instance()
  local function check()
    local object = Native.engine.SceneObject.Find("MainPanel")
    local panel = object and object:GetComponentOfType("MainPanel")
    if not panel then return fn() end
    local rect = panel:GetTransform()
    local sliding = panel.MoveTween and panel.MoveTween:IsActive()
    local there = math.abs(rect:LocalPosition().x - Native.MainPanel.PageX(rect:Size().x, page)) < 1
    if sliding or not there then return tools:DOLateExec(FRAME_SECONDS, check) end
    fn()
  end
  check()
end

-- ---- What the gates read of the account.

--- The ladder's and the season's reward steps as {cup, status} (0 not reached, 1 to
--- claim, 2 claimed): the service's lists, filled afresh from the ladder table, the best
--- cups and the cups claimed up to now.
function FeatureLessons.PublishLadder()
  local service = Native.HttpService.Instance()
  local login = service.LoginResult
  if login then login.receiveCup = CupRoad.ReceivedCup() end
  -- The lists keep a step's state once set: they start empty, so that a claim since shows.
  service.ladderList:Clear()
  service.seasonList:Clear()
  Native.Match3Util.GetHighLasserState()
end

local function highest(list)
  local top = 0
  for _, level in ipairs(Server.Elements(list)) do top = math.max(top, level) end
  return top
end

--- The season pass as the gates read it: the season, its unlock cups and the levels claimed.
function FeatureLessons.PublishSeasonPass(pass)
  local info, user = pass.activeInfo or {}, pass.userInfo or {}
  ModelManager.GetInstance():SetNewSeasonPassData({
    uid = tonumber(tostring(info.id or ""):match("%d+")) or 0,
    unlockSeasonPass = user.unlockSeasonPass or 0,
    claimLevel = highest(user.receiveFreeList),
    vipClaimLevel = highest(user.receiveList),
    seasonPassStar = user.seasonPassStar or 0,
    startTime = info.startTime or 0,
    endTime = info.endTime or 0,
  })
end

local function hasLadderStep()
  for _, step in ipairs(CupRoad.Steps()) do
    if step.cro == LADDER_STEP_CUPS then return true end
  end
  return false
end

-- ---- The steps, as the manager raises them.

-- The album lesson's steps: where the highlight's layer is, whether the hand taps,
-- the guide's words and on which side of the control they stand.
local ALBUM_STEPS = {
  [Step.StickerTabBtn] = { tap = true, key = "guide.album.tab", above = true },
  [Step.StickerUnlockBtn] = { tap = true, key = "guide.album.unlock", above = true },
  [Step.StickerCollectBtn] = { tap = false, key = "guide.album.collect" },
  [Step.StickerFirstBook] = { tap = true, key = "guide.album.book" },
  [Step.StickerDragMove1] = { tap = true, key = "guide.album.drag", above = true, book = true },
}

local function albumStep(step, rect)
  local shape = ALBUM_STEPS[step]
  highlight(rect, shape.book and rectOf(lesson.book.gameObject) or mainCanvas(), shape.tap)
  if shape.above then sayAbove(rect, shape.key) else sayBelow(rect, shape.key) end
  if step == Step.StickerCollectBtn then
    tutorial():SetTouchAny(function()
      done(Step.StickerCollectBtn)
      lesson.stage = "book"
      advance(Step.StickerFirstBook, lesson.cover)
      if not tutorial().IsShowing then finish() end
    end)
  end
end

-- ---- The shop's lesson.

local function shopPage()
  local home = Native.MainPageController.Instance()
  local presenter = home and home.ShopPagePresenter
  return presenter and presenter:ScriptTable()
end

--- The shop tab opened with the lesson due, and switched input off for it: once the page
--- has slid in, its offers scroll to the free gift and the lesson shows it. Input comes
--- back in every case; without a gift to show, the lesson waits for a later visit.
local function shopStart()
  local tools = Native.LurvikTools.Instance()
  local page = shopPage()
  if lesson or not page then return tools:SetEventSystemEnable(true) end
  lesson = { track = Track.Shop, home = page }
  holdHome(true)
  whenPageStands(SHOP_PAGE, function()
    tools:SetEventSystemEnable(true)
    if not lesson or lesson.track ~= Track.Shop then return end
    local free = Server.Alive(page.gameObject) and page:FreeOffer()
    if not free then return finish() end
    lesson.free = free
    page:ScrollTo(free)
    done(Step.ShopScrollTo)
    advance(Step.ShopDailySpecialAll, rectOf(free.cell:Owner()))
    if not tutorial().IsShowing then finish() end
  end)
end

--- The gift's cell, a touch anywhere going on; then its buy button, which the hand taps.
local function shopStep(step, rect)
  local free = step == Step.ShopDailySpecialFree
  highlight(rect, mainCanvas(), free)
  if free then return sayAbove(rect, "guide.shop.free") end
  sayBelow(rect, "guide.shop.offers")
  tutorial():SetTouchAny(function()
    done(Step.ShopDailySpecialAll)
    local gift = lesson.free
    local button = HomeUI.Find({ gameObject = gift.cell:Owner() }, "BuyBtn" .. gift.offer.id)
    advance(Step.ShopDailySpecialFree, rectOf(button))
    if not tutorial().IsShowing then finish() end
  end)
end

-- ---- The team lesson.

local Guide = Native.Defines.LocalLizedKey
-- Its steps in order (the manager keeps no table of them, and raises none): where each
-- points on the team tab, whether the hand taps it (the others pass on a touch anywhere),
-- the guide's words and whether they stand above the control.
local TEAM_STEPS = {
  { step = Step.TeamTabBtn, tap = true, key = Guide.GuideTeamBtnUnlock, above = true },
  { step = Step.TeamUnlockBtn, path = "Lock/Body/UnlockButton", tap = true, key = Guide.GuideTeamUnlock },
  { step = Step.TeamTagTeam, path = "TopToggle/TeamsTab", key = "guide.team.teams" },
  { step = Step.TeamTagTeamJoin, path = "Teams/TeamList", key = Guide.GuideTeamJoin, above = true },
  { step = Step.TeamTagCreate, path = "Teams/CreateButton", key = Guide.GuideTeamCreate, above = true },
  { step = Step.TeamTagSearch, path = "TopToggle/SearchTab", key = "guide.team.search" },
}

--- Stores a step of the team lesson as done: the manager only reads the track's progress,
--- which keeps the lesson from starting again.
local function teamDone(step)
  local store = Native.PersistentService.Instance()
  local record = store:LoadTutorialData()
  if record.Team >= step then return end
  record.Team = step
  store:SaveTutorialData(record)
end

--- Shows step `index` of the team lesson on `rect`; without its target the lesson ends.
local function teamStep(index, rect)
  local shape = TEAM_STEPS[index]
  tutorial():HideToNextClickView()
  if not rect then return finish() end
  highlight(rect, mainCanvas(), shape.tap)
  if shape.above then sayAbove(rect, shape.key) else sayBelow(rect, shape.key) end
  if shape.tap then return end
  tutorial():SetTouchAny(function()
    teamDone(shape.step)
    local following = TEAM_STEPS[index + 1]
    if not following then return finish() end
    teamStep(index + 1, rectOf(HomeUI.Find(lesson.page, following.path)))
  end)
end

local function onTutorialStart(step, rect)
  if step == Step.ShopScrollTo then return shopStart() end
  if not lesson or not rect then return end
  local manager = tutorial()
  if ALBUM_STEPS[step] then return albumStep(step, rect) end
  if step == Step.ShopDailySpecialAll or step == Step.ShopDailySpecialFree then return shopStep(step, rect) end
  if step == Step.LadderRewardStart or step == Step.SeasonPassBtn then
    highlight(rect, mainCanvas(), true)
    sayBelow(rect, step == Step.LadderRewardStart and "guide.ladder.start" or "guide.season.button")
  elseif step == Step.LadderStage1Reward then
    -- Under the row, past the hand: over it the note would hide the row above, whose
    -- own prize may be waiting too.
    highlight(rect, rectOf(lesson.popup.gameObject), true)
    sayBelow(rect, "guide.ladder.claim")
  elseif step == Step.SeasonPassClaim then
    highlight(rect, rectOf(lesson.popup.gameObject), true)
    sayAbove(rect, "guide.season.claim")
  elseif step == Step.SeasonPassStarProgress then
    highlight(rect, rectOf(lesson.popup.gameObject), false)
    sayBelow(rect, "guide.season.stars")
    manager:SetTouchAny(function()
      done(Step.SeasonPassStarProgress)
      advance(Step.SeasonPassClaim, FeatureLessons.FirstFreeClaim(lesson.popup))
    end)
  elseif step == Step.SeasonPassBuyBtnTip then
    highlight(rect, rectOf(lesson.popup.gameObject), false)
    sayBelow(rect, "guide.season.premium")
    manager:SetTouchAny(function()
      done(Step.SeasonPassBuyBtnTip)
      finish()
    end)
  elseif step == Step.LadderRewardDoneRoleTip then
    manager:ShowRoleAsideView(mainCanvas(), "guide.ladder.done", function()
      done(Step.LadderRewardDoneRoleTip)
      finish()
    end, Direction.Left)
  end
end

-- ---- Starting a lesson.

--- Each time the home page shows: the account goes to the model, then the first lesson
--- that is due starts; the season pass's once the server has told the pass.
function FeatureLessons.Check(homePage)
  local manager = tutorial()
  -- A lesson whose home page has gone (a scene change) is over; its steps so far stay stored.
  if lesson and not Server.Alive(lesson.home.gameObject) then
    lesson = nil
    holdHome(false)
  end
  if lesson or manager.IsShowing or not manager.enabled then return end
  if TutorialFlow.recoverLessons then
    -- A new data folder of a known account: what the account shows done stays done.
    TutorialFlow.recoverLessons = false
    FeatureLessons.PublishLadder()
    manager:RecoveryData()
  end
  -- No lesson opens below the cup road's first reward.
  if CupRoad.BestCups() < Native.Defines.Val.LadderStage1RewardCup then return end
  -- The home page's end clears the manager's listeners: each page adds this one again.
  Native.remove(Native.TutorialManager, "OnTutorialStart", onTutorialStart)
  Native.add(Native.TutorialManager, "OnTutorialStart", onTutorialStart)
  FeatureLessons.PublishLadder()
  FeatureLessons.Start(homePage)
  Server.Quiet(SEASON_INFO, function(pass)
    FeatureLessons.PublishSeasonPass(pass)
    if Server.Alive(homePage.gameObject) then FeatureLessons.Start(homePage) end
  end, { aid = 2 })
end

--- Starts the first lesson that is due, or lets go of a home page that the gates hold
--- for a lesson that cannot run here (the sticker book's, without its screen).
function FeatureLessons.Start(homePage)
  local manager = tutorial()
  if lesson or manager.IsShowing then return end
  if hasLadderStep() and not manager:IsLadderRewardStartDone() then
    lesson = { track = Track.Ladder, home = homePage }
    holdHome(true)
    local home = Native.MainPageController.Instance()
    local cups = home and home.HomePagePresenter and home.HomePagePresenter:GetCupProgressView()
    local bar = cups and rectOf(cups.gameObject)
    if manager:IsTutorialDone(Track.Ladder, Step.LadderRewardStart) then
      -- Left with the cup road open at its claim (the game quit there): the road is shut
      -- again, and the claim waits, so the cup bar leads to it once more.
      onTutorialStart(Step.LadderRewardStart, bar)
    else
      manager:ShowNextTutorial(Track.Ladder, Step.LadderRewardStart, bar)
    end
  elseif not manager:IsSeasonPassStartDone() then
    lesson = { track = Track.SeasonPass, home = homePage }
    holdHome(true)
    manager:ShowNextTutorial(Track.SeasonPass, Step.SeasonPassBtn, rectOf(HomeUI.Find(homePage, SEASON_COLUMN)))
  elseif not manager:IsStickerStartDone() and manager:GetProgress(Track.Sticker) == 0 then
    lesson = { track = Track.Sticker, home = homePage }
    holdHome(true)
    local tab = Native.engine.SceneObject.Find(ALBUM_TAB)
    manager:ShowNextTutorial(Track.Sticker, Step.StickerTabBtn, rectOf(tab))
  elseif not manager:IsTeamUnlockStartDone() then
    lesson = { track = Track.Team, home = homePage }
    holdHome(true)
    TeamScreens.awaitingUnlock = true
    teamStep(1, rectOf(Native.engine.SceneObject.Find(TEAM_TAB)))
  elseif manager.IsTutorialing and CupRoad.BestCups() < Native.Defines.Val.PerksViewUnlockCup then
    -- Below the perk loadout's cups no perk lesson can be the one holding the page.
    holdHome(false)
  end
  if lesson and not manager.IsShowing then finish() end
end

-- ---- What the screens report.

--- The claim button of the pass's first level, while it shows.
function FeatureLessons.FirstFreeClaim(popup)
  local claim = HomeUI.Find(popup, "Window/Body/Outer/Content/Levels/Content/Level1/Free/ClaimFree1")
  return claim and claim:ActiveSelf() and rectOf(claim) or nil
end

--- The season pass popup has drawn the pass.
function FeatureLessons.SeasonPassShown(popup)
  if not lesson or lesson.track ~= Track.SeasonPass or lesson.popup then return end
  lesson.popup = popup
  done(Step.SeasonPassBtn)
  advance(Step.SeasonPassStarProgress, rectOf(HomeUI.Find(popup, PASS_HEADER .. "Progress")))
  -- Without its target no step can show: the lesson ends here.
  if not tutorial().IsShowing then finish() end
end

--- A prize of the pass was claimed.
function FeatureLessons.SeasonPassClaimed(popup)
  if not lesson or lesson.track ~= Track.SeasonPass or lesson.popup ~= popup then return end
  -- The claim's request gave the back key back; the lesson still holds it.
  holdHome(true)
  done(Step.SeasonPassClaim)
  advance(Step.SeasonPassBuyBtnTip, rectOf(HomeUI.Find(popup, PASS_HEADER .. "Unlock")))
  if not tutorial().IsShowing then finish() end
end

--- The cup road popup has drawn its steps.
function FeatureLessons.CupRoadShown(popup)
  if not lesson or lesson.track ~= Track.Ladder or lesson.popup then return end
  lesson.popup = popup
  done(Step.LadderRewardStart)
  -- The popup draws its steps before it opens: the next step waits for it to show.
  Native.LurvikTools.Instance():DOLateExec(POPUP_OPEN_SECONDS, function()
    if not lesson or lesson.popup ~= popup or not Server.Alive(popup.gameObject) then return end
    local row = popup.rows[LADDER_STEP_CUPS]
    local claim = row and HomeUI.Find(row, row.claim)
    advance(Step.LadderStage1Reward, claim and claim:ActiveSelf() and rectOf(claim) or nil)
    if not tutorial().IsShowing then finish() end
  end)
end

--- A step of the cup road was claimed; the 60-cup one ends the popup's part.
function FeatureLessons.CupRoadClaimed(popup, cups)
  if not lesson or lesson.track ~= Track.Ladder or lesson.popup ~= popup or cups ~= LADDER_STEP_CUPS then return end
  holdHome(true)
  done(Step.LadderStage1Reward)
  FeatureLessons.PublishLadder()
  tutorial():HideToNextClickView()
end

--- The cup road popup closed: the guide's word on the home page ends the lesson.
function FeatureLessons.CupRoadClosed(popup)
  if not lesson or lesson.track ~= Track.Ladder or lesson.popup ~= popup then return end
  if not tutorial():IsTutorialDone(Track.Ladder, Step.LadderStage1Reward) then return finish() end
  lesson.popup = nil
  tutorial():ShowNextTutorial(Track.Ladder, Step.LadderRewardDoneRoleTip, rectOf(lesson.home.gameObject))
  if not tutorial().IsShowing then finish() end
end

--- The Album tab was chosen: the album to open (`cover` nil), or, opened already, its
--- first book, whose cover is `cover`.
function FeatureLessons.AlbumShown(page, cover)
  if not lesson or lesson.track ~= Track.Sticker or lesson.stage ~= nil then return end
  lesson.page, lesson.cover, lesson.stage = page, cover, "tab"
  done(Step.StickerTabBtn)
  whenPageStands(ALBUM_PAGE, function()
    if not lesson or lesson.stage ~= "tab" or not Server.Alive(page.gameObject) then return end
    local unlock = HomeUI.Find(page, "Ready/Body/UnlockButton")
    if not cover and unlock and unlock:ActiveInHierarchy() then
      lesson.stage = "unlock"
      advance(Step.StickerUnlockBtn, rectOf(unlock))
    elseif cover then
      lesson.stage = "book"
      advance(Step.StickerFirstBook, cover)
    end
    if not tutorial().IsShowing then finish() end
  end)
end

--- The album was opened: its first stickers wait in the first book (`badge` shows how many).
function FeatureLessons.AlbumOpened(page, cover, badge)
  if not lesson or lesson.track ~= Track.Sticker or lesson.stage ~= "unlock" then return end
  lesson.page, lesson.cover, lesson.stage = page, cover, "collect"
  -- The welcome gift's request gave the back key back; the lesson still holds it.
  holdHome(true)
  done(Step.StickerUnlockBtn)
  -- The shelf was filled just now: its books take their places before the step reads them.
  Native.engine.LayoutRebuilder.ForceRebuildLayoutImmediate(page.gameObject:GetTransform())
  advance(Step.StickerCollectBtn, badge or cover)
  if not tutorial().IsShowing then finish() end
end

--- A book opened: the hand shows its first new sticker.
function FeatureLessons.BookShown(book, sticker)
  if not lesson or lesson.track ~= Track.Sticker or lesson.book or not lesson.stage then return end
  lesson.book, lesson.stage = book, "drag"
  holdHome(true)
  done(Step.StickerFirstBook)
  advance(Step.StickerDragMove1, sticker)
  if not tutorial().IsShowing then finish() end
end

--- A shop offer was bought: the free gift ends the shop's lesson.
function FeatureLessons.ShopOfferBought(entry)
  if not lesson or lesson.track ~= Track.Shop or lesson.free ~= entry then return end
  done(Step.ShopDailySpecialFree)
  finish()
end

--- The free gift was refused (the server gone): the lesson ends where it stood.
function FeatureLessons.ShopOfferRefused(entry)
  if not lesson or lesson.track ~= Track.Shop or lesson.free ~= entry then return end
  finish()
end

--- The Team tab was chosen: its lock screen offers the Unlock button.
function FeatureLessons.TeamShown(page)
  if not lesson or lesson.track ~= Track.Team or lesson.page then return end
  lesson.page = page
  teamDone(Step.TeamTabBtn)
  page:Refresh()
  whenPageStands(TEAM_PAGE, function()
    if not lesson or lesson.page ~= page or not Server.Alive(page.gameObject) then return end
    teamStep(2, rectOf(HomeUI.Find(page, TEAM_STEPS[2].path)))
  end)
end

--- Teams were unlocked, and the tab shows them: the lesson shows their parts.
function FeatureLessons.TeamUnlocked(page)
  if not lesson or lesson.track ~= Track.Team or lesson.page ~= page then return end
  teamDone(Step.TeamUnlockBtn)
  teamStep(3, rectOf(HomeUI.Find(page, TEAM_STEPS[3].path)))
end

--- A sticker was stuck into the book: the album's lesson is over.
function FeatureLessons.StickerStuck()
  if not lesson or lesson.track ~= Track.Sticker or lesson.stage ~= "drag" then return end
  done(Step.StickerDragMove1)
  finish()
end

return FeatureLessons
