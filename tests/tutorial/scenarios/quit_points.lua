-- Quitting at any step of the first run or of a feature lesson leaves no player stuck.
-- Each point of the table below is played twice on one data folder and one account (see
-- quit_points_test.sh): the first time the scenario goes to its step and quits there;
-- the second time the game, started again, must come back to a home page that can go
-- on: the first run goes on where its stored level says and ends on the home page,
-- and a lesson's hand points again, or the step counts as done and the home page is
-- free (no dim, the pointer and the back key work, Play can be pressed).
-- ZIN_QUIT_POINT names the point; ZIN_QUIT_POINT_LIST, a file, asks for the names.
-- luacheck: read globals DataPath
local tutorial = Native.TutorialManager.Instance()
local Track, Step = Native.TutorialTrack, Native.TutorialType
local Preferences = Native.engine.Preferences

local DONE_LEVEL = 3 -- the stored tutorial level once the first run is over
local LADDER_CUPS = 60 -- the first run's settlement brings the cup road's first reward
local SEASON_CUPS, ALBUM_CUPS = 250, 400 -- best cups at which these lessons are due
local TEAM_CUPS = Native.Defines.Val.TeamUnlockMinCup + 50

local level, battle, homeUp, handReady = drive.tutorialLevel, drive.battleController, drive.homeUp, drive.handReady
local function trainingPage() return drive.pressable("TrainingPlayButton") and drive.inputBack() end
local function loginTeam() return Native.HttpService.Instance().LoginResult.team end

-- ---- The first run.

local function trainingInput()
  local h = drive.trainingHand()
  return h ~= nil and Native.NetService.Instance():IsSelfTurn() and drive.battleState() == "CheckInputState", h
end
local function handShowsMove()
  local input, h = trainingInput()
  return input and h.IsSliding
end
local function handShowsSkill()
  local input, h = trainingInput()
  return input and not h.IsSliding and drive.pressable("SkillPress")
end
local function cardHand()
  local h = drive.trainingHand()
  return Native.engine.SceneObject.Find("CardSelect") ~= nil and h ~= nil and not h.IsSliding
end
local function searching()
  local view = Native.engine.SceneObject.Find("UITutorialSearchView")
  return view ~= nil and view:ActiveInHierarchy()
end
--- A moment between the battles, which the first run names as it passes it.
local function moment(name) return function(passing) return passing == name end end

--- The `n`th match tip of the running battle (the first match's, then the special
--- match's), once its dim and panel are in: a predicate that counts the openings it sees.
local TIP_IN_SECONDS = 1.5
local function nthTip(n)
  local seen, openedAt = 0, nil
  return function()
    local now = Native.engine.SceneObject.Find("TutorialGameTipView") ~= nil
    if now and not openedAt then
      seen, openedAt = seen + 1, drive.seconds()
    elseif not now then
      openedAt = nil
    end
    return now and seen == n and drive.seconds() - openedAt >= TIP_IN_SECONDS
  end
end

local function inBattle(n) return function() return battle() ~= nil and level() == n end end
local function both(a, b) return function() return a() and b() end end
--- The result of training battle `n`, which has stored the level after it.
local function resultOf(n)
  return function() return battle() ~= nil and level() == n + 1 and drive.pressable("Ok") end
end
local function firstRunOver() return homeUp() and level() >= DONE_LEVEL end

--- Plays the first run by following the hand from where the stored level stands, until
--- `stopWhen(moment)` is true (then returns true: the player quits there) or the home page
--- is reached with the first run over (then returns false). It is asked before each thing
--- the player does; between the battles `moment` names where the player stands.
local function playFirstRun(stopWhen)
  stopWhen = stopWhen or function() return false end
  while true do
    drive.waitFor(function() return battle() ~= nil or trainingPage() or firstRunOver() end, 60)
    if battle() then
      if drive.playTraining(level(), nil, stopWhen) then return true end
      drive.waitFor(function() return battle() == nil end, 40)
    elseif trainingPage() then
      if stopWhen("training page") then return true end
      drive.tap("TrainingPlayButton")
      drive.waitFor(cardHand, 10)
      drive.wait(0.5)
      if stopWhen("hero card") then return true end
      drive.tapHand(drive.trainingHand())
      drive.wait(0.5)
      if stopWhen("battle button") then return true end
      drive.tapHand(drive.trainingHand())
      -- The search for an opponent, then the second battle.
      drive.waitFor(function() return battle() ~= nil or searching() end, 10)
      if searching() and stopWhen("search") then return true end
      drive.waitFor(function() return battle() ~= nil end, 20)
    else
      return false
    end
  end
end

-- Where a first-run point quits, and where the game started again must take up: the
-- first battle afresh, the training page, or the home page.
local FIRST_RUN = {
  { name = "battle 1: the welcome", at = function() return drive.pressable("ContinueButton") end,
    again = "battle" },
  { name = "battle 1: the hand shows a move", at = both(inBattle(1), handShowsMove), again = "battle" },
  { name = "battle 1: the first match's tip", at = both(inBattle(1), nthTip(1)), again = "battle" },
  { name = "battle 1: the special match's tip", at = both(inBattle(1), nthTip(2)), again = "battle" },
  { name = "battle 1: its result", at = resultOf(1), again = "training" },
  { name = "the training page", at = moment("training page"), again = "training" },
  { name = "the card page: the hand on the hero", at = moment("hero card"), again = "training" },
  { name = "the card page: the hand on its battle button", at = moment("battle button"), again = "training" },
  { name = "the search before battle 2", at = moment("search"), again = "training" },
  { name = "battle 2: the hand shows a move", at = both(inBattle(2), handShowsMove), again = "training" },
  { name = "battle 2: the first match's tip", at = both(inBattle(2), nthTip(1)), again = "training" },
  { name = "battle 2: the special match's tip", at = both(inBattle(2), nthTip(2)), again = "training" },
  { name = "battle 2: the hand on the hero's skill", at = both(inBattle(2), handShowsSkill), again = "training" },
  { name = "battle 2: its end, the settlement on its way", at = inBattle(DONE_LEVEL), again = "home" },
  { name = "battle 2: its result", at = resultOf(2), again = "home" },
}

-- ---- The feature lessons.

--- Stores the lessons of `tracks` as done, as a player past them has them.
local function lessonsDone(tracks)
  local last = { Ladder = Step.LadderRewardDoneRoleTip, SeasonPass = Step.SeasonPassBuyBtnTip,
    Sticker = Step.StickerDragMove1, Shop = Step.ShopDailySpecialFree }
  tutorial.enabled = true
  for _, name in ipairs(tracks) do tutorial:SaveTutorialProgress(Track[name], last[name]) end
end

--- Best cups of `cups` (the lessons' gates read them from the login), and the home page
--- shown again as after a battle, which starts the lesson they make due.
local function withCups(cups)
  return function()
    loginTeam().max_cup = cups
    drive.homeAgain()
  end
end

--- The perk loadout's check as the home page makes it after a normal battle.
local function perkLessonAfterBattle()
  local perks = Native.engine.SceneObject.Find("Perks")
  perks:GetComponentOfType("UIPropView"):CheckTutorial(Native.BattleType.NormalMode)
end

local function collectPrize()
  drive.waitFor(function() return drive.pressable("CollectButton") end, 10)
  drive.tap("CollectButton")
  drive.waitFor(function() return not drive.pressable("CollectButton") and drive.pressable("CloseButton") end, 10)
  drive.tap("CloseButton")
end

-- Each lesson: `before` (run ahead of the home page, both times), `account` (the account
-- as the lesson needs it, once the home page is up, both times), `start` (what opens the
-- lesson, the first time), `resume` (what opens it again, when the home page alone does
-- not) and its steps in order: `hand`, the hand taps the target;
-- `touch`, a touch anywhere goes on; `press`, a button of the screen is pressed. `after`
-- runs once a step is passed. A point quits with each step on show; started again, the
-- lesson `resumes` at a step (its hand or touch shows) or counts as done.
local LESSONS = {
  {
    track = "Ladder",
    -- The first run's settlement, which the server keeps, brings the 60 cups.
    start = function()
      loginTeam().max_cup = drive.post("/MatchService/matchTrainSettle").maxCup
      drive.homeAgain()
    end,
    steps = {
      { name = "the cup bar", hand = true, resumes = true },
      { name = "the 60-cup claim", hand = true, after = collectPrize, resumes = true },
      { name = "the guide's word", touch = true, settle = 0.8 },
    },
  },
  {
    track = "SeasonPass",
    before = function() lessonsDone({ "Ladder" }) end,
    account = withCups(SEASON_CUPS),
    steps = {
      { name = "its button", hand = true, resumes = true },
      { name = "the star bar", touch = true },
      { name = "the first free prize", hand = true },
      { name = "the premium track", touch = true },
    },
  },
  {
    track = "Sticker",
    before = function() lessonsDone({ "Ladder", "SeasonPass" }) end,
    account = withCups(ALBUM_CUPS),
    steps = {
      { name = "the Album tab", hand = true, resumes = true },
      { name = "the album's opening", hand = true },
      { name = "its first stickers", touch = true, settle = 1.5 },
      { name = "the first book", hand = true },
      { name = "the first sticker", hand = true },
    },
  },
  {
    track = "Shop",
    before = function() lessonsDone({ "Ladder", "SeasonPass", "Sticker" }) end,
    start = function()
      loginTeam().max_cup = drive.post("/MatchService/matchTrainSettle").maxCup
      drive.homeAgain()
      drive.waitFor(function() return drive.pressable("ShopButton") end, 10)
      drive.wait(1)
      drive.tap("ShopButton")
    end,
    steps = {
      { name = "the free gift", touch = true },
      { name = "its buy button", hand = true },
    },
  },
  {
    track = "Perks",
    -- The loadout opens from no cups; the lesson comes on the home page after a battle.
    before = function() Native.Defines.Val.PerksViewUnlockCup = 0 end, -- luacheck: ignore 122
    start = perkLessonAfterBattle,
    resume = perkLessonAfterBattle,
    steps = {
      { name = "slot 1", hand = true, resumes = true },
      { name = "the Bomb", hand = true },
      { name = "the Bomb's description", touch = true },
      { name = "the free pack", press = "FreeButton", after = function() drive.tap("CloseButton") end },
      { name = "the perk gift", press = "CloseButton", popup = "PerksGiftView" },
    },
  },
  {
    track = "Team",
    before = function()
      tutorial.enabled = true
      tutorial:CompleteAllTutorial()
    end,
    account = withCups(TEAM_CUPS),
    steps = {
      { name = "the Team tab", hand = true, resumes = true },
      { name = "the Unlock button", hand = true, settle = 1.5 },
      { name = "the teams", touch = true },
      { name = "the list to join from", touch = true },
      { name = "the founding", touch = true },
      { name = "the search", touch = true },
    },
  },
}

-- Where the hand of the last step passed tapped: the next step's hand has moved on.
local lastTap

--- Canvas pixels of the point the hand taps, through the hand's own root canvas.
local function handPoint(hand)
  local x, y = drive.canvasPoint(hand:Owner(), hand.ClickPos)
  if not x then error("the hand is on no canvas") end
  return { x = x, y = y }
end

local function handMovedOn(hand)
  if not handReady(hand) then return false end
  local at = handPoint(hand)
  return not lastTap or math.abs(at.x - lastTap.x) + math.abs(at.y - lastTap.y) > 1
end

--- Waits until `step` shows, and lets its opening settle.
local function arrive(step)
  drive.waitFor(function()
    if step.hand then return handMovedOn(drive.lessonHand()) end
    if step.touch then return drive.pressable("ClickBtn") end
    return drive.pressable(step.press) and (not step.popup or drive.where(step.popup) ~= nil)
  end, 15)
  drive.wait(step.settle or 1) -- the hole shrinks onto its target, which then takes touches
end

local function pass(step)
  if step.hand then
    local hand = drive.lessonHand()
    local at = handPoint(hand)
    lastTap = { x = at.x, y = at.y }
    drive.tapHand(hand)
  else
    drive.tap(step.touch and "ClickBtn" or step.press)
  end
  drive.wait(0.5)
  if step.after then step.after() end
end

--- Back on the home page's tab, as a player gets there: what the page, or a lesson's
--- end, opens over it (it comes within a moment) is closed, another tab left.
local function backToHomeTab()
  for _ = 1, 8 do
    drive.wait(1.5)
    if drive.pressable("PlayButton") and drive.inputBack() then return end
    if drive.pressable("CloseButton") then
      drive.tap("CloseButton")
    elseif drive.pressable("HomeButton") then
      drive.tap("HomeButton")
    else
      drive.back()
    end
  end
end

--- The home page is free: no lesson holds it, the back key works and Play can be pressed.
local function homeFree(why)
  drive.waitFor(drive.inputBack, 15)
  backToHomeTab()
  assert(not tutorial.IsShowing and not tutorial.IsTutorialing, why .. ": no lesson holds the home page")
  assert(Native.MobileTaskManager.Instance()._popupTaskEnable, why .. ": the back key works")
  assert(drive.pressable("PlayButton") and drive.inputBack(), why .. ": Play can be pressed")
end

--- Follows the lesson on show to its end; its hand or its touch step must come.
local function followToEnd(why)
  drive.waitFor(function() return tutorial.IsShowing end, 15)
  drive.waitFor(function() return handReady(drive.lessonHand()) or drive.pressable("ClickBtn") end, 15)
  drive.wait(1)
  drive.screenshot("quit_point_resumed.png")
  drive.followLesson()
  if drive.pressable("CollectButton") then
    collectPrize()
    drive.followLesson()
  end
  homeFree(why .. ", then the lesson followed")
end

-- ---- The table of points.

local points = {}
for _, point in ipairs(FIRST_RUN) do
  points[#points + 1] = {
    name = point.name,
    quit = function()
      drive.firstRun()
      drive.waitFor(function() return drive.pressable("AgreeButton") or battle() ~= nil end, 30)
      if drive.pressable("AgreeButton") then drive.tap("AgreeButton") end
      assert(playFirstRun(point.at), point.name .. ": the first run passed by without the step")
    end,
    again = function()
      drive.waitFor(function()
        return drive.pressable("AgreeButton") or battle() ~= nil or trainingPage() or homeUp()
      end, 60)
      if drive.pressable("AgreeButton") then drive.tap("AgreeButton") end
      local where = { battle = inBattle(1), training = trainingPage, home = firstRunOver }
      drive.waitFor(function() return where[point.again]() end, 60)
      assert(point.again ~= "training" or battle() == nil, point.name .. ": no training battle before the page")
      drive.screenshot("quit_point_resumed.png")
      assert(not playFirstRun(), point.name .. ": the first run goes on to the home page")
      assert(level() == DONE_LEVEL and loginTeam().g_cup == LADDER_CUPS,
        point.name .. ": the first run is settled with its cups")
      -- The home page goes on with the cup road's lesson, whose hand points at once.
      drive.waitFor(function() return handReady(drive.lessonHand()) end, 20)
    end,
  }
end
for _, lesson in ipairs(LESSONS) do
  for index, step in ipairs(lesson.steps) do
    local name = lesson.track .. " lesson: " .. step.name
    points[#points + 1] = {
      name = name,
      before = lesson.before,
      quit = function()
        drive.reachHome()
        if lesson.account then lesson.account() end
        if lesson.start then lesson.start() end
        for i = 1, index - 1 do
          arrive(lesson.steps[i])
          pass(lesson.steps[i])
        end
        arrive(step)
      end,
      again = function()
        drive.reachHome()
        if lesson.account then lesson.account() end
        if step.resumes then
          if lesson.resume then lesson.resume() end
          return followToEnd(name)
        end
        homeFree(name)
      end,
    }
  end
end

-- ---- Running one point.

local wanted = os.getenv("ZIN_QUIT_POINT")
local list = os.getenv("ZIN_QUIT_POINT_LIST")
if list then
  local file = assert(io.open(list, "w"))
  for _, point in ipairs(points) do file:write(point.name, "\n") end
  file:close()
  return
end

local point
for _, candidate in ipairs(points) do
  if candidate.name == wanted then point = candidate end
end
assert(point, "no quit point named " .. tostring(wanted))

-- The scenario's own mark that the point's first half has run (the game keeps no such thing).
local mark = DataPath .. "/quit-point.txt"
local again = Native.LuaFile.IsExist(mark)
for _, missing in ipairs({ "GetCountryFlagSprite", "LocalizedSprite Load Failed" }) do
  drive.allowErrors(missing)
end
if point.before then point.before() end
--- Runs `half` of the point; a failure leaves a picture of where it stood.
local function run(half, picture)
  local ok, why = xpcall(half, debug.traceback)
  drive.screenshot(picture)
  if not ok then error(why, 0) end
end
if not again then
  run(point.quit, "quit_point.png")
  Native.LuaFile.WriteContent(mark, point.name)
  Preferences.Save()
  return -- the player quits here
end
run(point.again, "quit_point_again.png")
