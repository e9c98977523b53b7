-- The scenario API. A scenario runs as a coroutine; every call that waits yields
-- to the driver, which resumes it after the next step of the game (1/60 s).
-- Positions are canvas pixels (1080 x 1920, origin top left).
local host = ...

local drive = {}

local STEPS_PER_SECOND = 60
local DRAG_MOVES = 8  -- pointer moves in a drag, one a step

local function stepsFor(seconds)
  return math.max(1, math.ceil(seconds * STEPS_PER_SECOND - 1e-9))
end

local function step()
  coroutine.yield()
end

--- Lets the game run for `seconds` of game time.
function drive.wait(seconds)
  for _ = 1, stepsFor(seconds or 0) do step() end
end

--- Lets the game run until `fn()` is true; an error after `seconds` (10 by default).
function drive.waitFor(fn, seconds)
  seconds = seconds or 10
  for _ = 1, stepsFor(seconds) do
    if fn() then return end
    step()
  end
  if not fn() then error(("drive.waitFor: still false after %g s"):format(seconds), 2) end
end

--- Lets the game run until `fn()` is true, for what comes back over a socket through a
--- server whose pace is not the game's (a fast game steps through seconds of its own
--- while a busy server answers): an error only once `seconds` (10 by default) have
--- passed both in game time and in real time.
function drive.waitForReply(fn, seconds)
  seconds = seconds or 10
  local gameDeadline, realDeadline = drive.seconds() + seconds, os.time() + seconds
  while not fn() do
    if drive.seconds() > gameDeadline and os.time() > realDeadline then
      error(("drive.waitForReply: still false after %g s"):format(seconds), 2)
    end
    step()
  end
end

--- Names of what a finger could press now, in the order of the scene.
function drive.buttons()
  return host.buttons()
end

--- Presses and releases the named thing at its centre; an error when it is missing,
--- off screen, not interactable or covered by something else.
function drive.tap(name)
  local x, y = host.locate(name)
  if not x then error("drive.tap: " .. y, 2) end
  host.pointer("down", x, y)
  step()
  host.pointer("up", x, y)
  step()
end

--- Canvas pixels (x, y) of a world point, through the root canvas above `object`; nil
--- when the object is on no canvas.
function drive.canvasPoint(object, world)
  local t = object:GetTransform()
  while t do
    local canvas = t:Owner():GetComponentOfType("Canvas")
    if canvas and canvas:IsRoot() then
      local p = canvas:WorldToScreen(world)
      return p.x, p.y
    end
    t = t:Parent()
  end
  return nil
end

--- Presses and releases the centre of `object` itself, for a row of a list whose rows
--- share their parts' names: through the real input path, so that what covers it takes
--- the press. An error when the object is on no canvas or off screen.
function drive.tapObject(object)
  local rect = object:GetTransform()
  local r = rect:GetRect()
  local x, y = drive.canvasPoint(object, rect:TransformPoint({ x = r.x + r.width / 2, y = r.y + r.height / 2, z = 0 }))
  if not x then error("drive.tapObject: '" .. object:Name() .. "' is on no canvas", 2) end
  if x < 0 or y < 0 or x >= 1080 or y >= 1920 then
    error(("drive.tapObject: '%s' is off screen at (%.0f, %.0f)"):format(object:Name(), x, y), 2)
  end
  drive.drag(x, y, x, y)
end

--- Drags a finger from (x1, y1) to (x2, y2) in canvas pixels over a few steps.
function drive.drag(x1, y1, x2, y2)
  host.pointer("down", x1, y1)
  step()
  for i = 1, DRAG_MOVES do
    local t = i / DRAG_MOVES
    host.pointer("move", x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)
    step()
  end
  host.pointer("up", x2, y2)
  step()
end

--- Maps a board cell to canvas pixels; the board sets this while it is on screen.
drive.cellToScreen = nil

--- Swipes from one board cell to another.
function drive.swipe(x1, y1, x2, y2)
  local toScreen = drive.cellToScreen
  if not toScreen then error("drive.swipe: no board on screen", 2) end
  local ax, ay = toScreen(x1, y1)
  local bx, by = toScreen(x2, y2)
  drive.drag(ax, ay, bx, by)
end

--- Taps a board cell.
function drive.tapCell(x, y)
  local toScreen = drive.cellToScreen
  if not toScreen then error("drive.tapCell: no board on screen", 2) end
  local sx, sy = toScreen(x, y)
  host.pointer("down", sx, sy)
  step()
  host.pointer("up", sx, sy)
  step()
end

--- Presses the back key.
function drive.back()
  host.backKey(true)
  step()
  host.backKey(false)
  step()
end

--- Saves the current picture as a PNG file.
function drive.screenshot(file)
  local ok, why = host.screenshot(file)
  if not ok then error(("drive.screenshot: %s: %s"):format(file, why), 2) end
end

--- Announces one error line, containing `text`, that the scenario provokes on purpose.
function drive.expectError(text)
  host.expectError(text)
end

--- Allows any number of error lines containing `text`, which the game writes at error
--- level on purpose for what a scenario provokes again and again (a refused purchase, a
--- link that cannot reach a server that is away); `drive.allowedErrorCount()` counts them.
function drive.allowErrors(text)
  host.allowErrors(text)
end

function drive.allowedErrorCount()
  return host.allowedErrorCount()
end

--- The centre of the first active object called `name`, in canvas pixels; nil when there is none.
function drive.where(name)
  return host.where(name)
end

--- The text the first active object called `name` shows; nil when there is none.
function drive.text(name)
  return host.text(name)
end

--- How many log lines so far contain `text`. A count, not a truth: 0 is true in Lua,
--- so a check compares it (`drive.logged(x) > 0`).
function drive.logged(text)
  return host.logged(text)
end

--- Game seconds since start.
function drive.seconds()
  return host.seconds()
end

--- Lets the whole run take up to `seconds` of game time (and as many of real time), in
--- place of the driver's time-out (600 s unless the run sets one): a scenario that plays
--- many battles says so at its start.
function drive.timeLimit(seconds)
  host.timeLimit(seconds)
end

--- Takes the scenario's own server down (its port and store stay for its return).
function drive.serverDown()
  local ok, why = host.server(false)
  if not ok then error("the server did not go down: " .. tostring(why), 2) end
end

--- Brings the scenario's own server back on its port and store; what it kept only in
--- memory is gone.
function drive.serverUp()
  local ok, why = host.server(true)
  if not ok then error("the server did not come back: " .. tostring(why), 2) end
end

--- A server that goes down and comes back at once.
function drive.restartServer()
  drive.serverDown()
  drive.serverUp()
end

--- Moves the time of day `ms` milliseconds ahead on the game's clock and on its own
--- server's, which goes down and comes back on its port and store to take it (what it
--- kept only in memory is gone): a scenario meets a countdown's end, or a day's or a
--- week's, without waiting for it. Best taken on a quiet home page.
function drive.shiftClock(ms)
  local ok, why = host.shiftClock(ms)
  if not ok then error("the clock did not move: " .. tostring(why), 2) end
end

--- Quits the game as a player quits it (what it saves on a normal quit is saved) and
--- starts it again on the same data folder, against the same server, with the time of
--- day where it was: a new start of the game, which logs in and syncs as any start does.
--- The scenario then runs again from its top in the new start (nothing of this one's
--- interpreter goes over), `drive.restarts()` telling which start it is in; it goes on
--- from there as from any start, with `drive.home()` or `drive.reachHome()`. Never returns.
function drive.restartGame()
  host.restartGame()
  while true do step() end
end

--- How many times the scenario restarted the game before this start: 0 in the first.
function drive.restarts()
  return host.restarts()
end

--- While on, error lines of the log are counted instead of failing the scenario (a soak
--- that reports them at its end); `drive.errorCount()` tells how many came so far.
function drive.countErrors(on)
  host.countErrors(on ~= false)
end

--- While on, every step of the game also builds a picture, and each such frame's cost is
--- measured (a new start forgets the frames measured before).
function drive.meterFrames(on)
  host.frameMeter(on ~= false)
end

--- The measured frames: {cpuP99Ms, mostDrawCalls, count, busiestTextures}, the last the
--- texture name of each draw call of the picture that took the most (on the null display).
function drive.frameFigures()
  local cpuP99Ms, mostDrawCalls, count, busiestTextures = host.frameFigures()
  return { cpuP99Ms = cpuP99Ms, mostDrawCalls = mostDrawCalls, count = count, busiestTextures = busiestTextures }
end

function drive.errorCount()
  return host.errorCount()
end

--- Whether a press would reach something called `name` now. It asks after that name
--- alone: scenarios ask it every step while they wait, and listing every button would
--- hit-test them all.
local function pressable(name)
  return host.locate(name) ~= nil
end

local function homeController()
  return Native.MainPageController.Instance()
end

--- Agrees to the first start's privacy terms, which must be asked within `seconds`.
function drive.agree(seconds)
  drive.waitFor(function() return pressable("AgreeButton") end, seconds or 5)
  drive.tap("AgreeButton")
end

--- Waits up to `seconds` (30 by default) until the home page's start-up is over.
function drive.homeStarted(seconds)
  drive.waitFor(function()
    local controller = homeController()
    return controller ~= nil and controller:IsInitFinish()
  end, seconds or 30)
end

--- Shows the home page again, as the way back from a battle does, and waits until its
--- start-up is over: the moment the home page starts any lesson that has come due.
function drive.homeAgain()
  Native.ConfigResourceLoader.Instance():LoadScene("MainPage", "MainPage")
  drive.wait(1)
  drive.homeStarted()
end

--- From the start to the home page with its lessons as they are stored: the terms agreed
--- when they are asked, the home page's start-up over (a lesson that is due starts then).
function drive.reachHome()
  drive.waitFor(function() return pressable("AgreeButton") or homeController() ~= nil end, 20)
  if pressable("AgreeButton") then drive.tap("AgreeButton") end
  drive.homeStarted()
end

--- From a fresh start to the home page, ready for a press of Play: the terms agreed when
--- they are asked, the home page's start-up over, no tutorial due. With `options.popup`
--- the page is ready once that popup has opened over it instead; with
--- `options.dismissPopups` what opens over it (a ladder's reward, an offer) is closed.
function drive.home(options)
  -- No lesson is due: the home page's feature lessons are stored as done (the home page
  -- switches the lessons on again when it starts); the perk loadout's are left as a new
  -- player has them, which its free first pack depends on.
  local tutorial = Native.TutorialManager.Instance()
  tutorial.enabled = true
  tutorial:SaveTutorialProgress(Native.TutorialTrack.Ladder, Native.TutorialType.LadderRewardDoneRoleTip)
  tutorial:SaveTutorialProgress(Native.TutorialTrack.SeasonPass, Native.TutorialType.SeasonPassBuyBtnTip)
  tutorial:SaveTutorialProgress(Native.TutorialTrack.Sticker, Native.TutorialType.StickerDragMove1)
  tutorial:SaveTutorialProgress(Native.TutorialTrack.Shop, Native.TutorialType.ShopDailySpecialFree)
  Native.engine.Preferences.SetInt(Native.Defines.NameVal.UnlockTeam, 1)
  -- The battles' hammer and shuffle lessons too, so a battle from Play runs untouched.
  tutorial:SetHammerState(1)
  tutorial:SetShuffleState(1)
  tutorial.enabled = false
  drive.reachHome()
  -- The pointer comes back once the page's opening animations have ended.
  local popup = options and options.popup
  if options and options.dismissPopups then drive.closePopups() end
  drive.waitFor(function()
    local ready = popup and host.where(popup) ~= nil or not popup and pressable("PlayButton")
    return ready and Native.engine.EventSystem.PointerInputEnabled()
  end, 10)
end

--- The part at `path` under the home page (its popups among them), shown or not; nil when
--- there is none or no home page is up.
function drive.homePart(path)
  local controller = homeController()
  local home = controller and controller.MainPageTsfm
  return home and Native.HomeUITools.Find(home:GetSceneObject(), path)
end

--- The text the part at `path` under `root` shows; nil when `root`, the part or its text
--- is missing.
function drive.textAt(root, path)
  local object = root and Native.HomeUITools.Find(root, path)
  local text = object and object:GetComponentOfType("UiText")
  return text and text:Text()
end

--- Whether `object` or a part anywhere under it shows exactly `text`.
function drive.says(object, text)
  local label = object:GetComponentOfType("UiText")
  if label and label:Text() == text then return true end
  local transform = object:GetTransform()
  for i = 0, transform:ChildCount() - 1 do
    if drive.says(transform:GetChild(i):GetSceneObject(), text) then return true end
  end
  return false
end

--- One of the home page's tab pages (`name`: "TeamPage", "TournamentPage", ...), for a
--- scenario on that tab, which asks after its parts by their paths under it every step:
--- `page()` the page (nil off the home page), `find(path)` the part shown or not,
--- `shown(path)` whether it is there and active, `text(path)` the text it shows,
--- `input(path)` its input field (an error when there is none).
function drive.tabPage(name)
  local tab = {}
  function tab.page()
    local controller = homeController()
    local ui = controller and controller.MainUI
    return ui and Native.HomeUITools.Find(ui, "Pages/MainPanel/" .. name)
  end
  function tab.find(path)
    local page = tab.page()
    return page and Native.HomeUITools.Find(page, path)
  end
  function tab.shown(path)
    local found = tab.find(path)
    return found ~= nil and found:ActiveInHierarchy()
  end
  function tab.text(path) return drive.textAt(tab.page(), path) end
  function tab.input(path)
    local found = tab.find(path)
    local field = found and found:GetComponentOfType("InputField")
    return field or error("no input field at " .. name .. "/" .. path, 2)
  end
  return tab
end

-- A robot battle for drive.battle -------------------------------------------------

local STARTING_HERO = 101 -- every account owns it: the server's start record is asked for with it
local DEFAULT_COLOURS = 5 -- the colours the server deals a battle without the monsters
local START_PERKS = { 201, 202 }
local OVER_STATES = { BattleEndState = true, SurrenderEndState = true }
-- The states in which a turn has ended: the board and the scores go into the digest there.
local TURN_END_STATES = { NextTurnState = true, NextRoundState = true, BattleEndState = true,
  SurrenderEndState = true }

local function battleController()
  return Native.Match3Controller.Instance()
end

local function battleState()
  local c = battleController()
  return c and c.FsmOwner and c.FsmOwner:CurrentStateName(true) or ""
end

--- Whether the home page is up, its start-up over, and no battle is open.
function drive.homeUp()
  local controller = homeController()
  return battleController() == nil and controller ~= nil and controller:IsInitFinish()
end

-- FNV-1a over the decimal texts of numbers: the same battle gives the same 8 hex digits.
local function newDigest()
  local digest = { value = 0x811c9dc5 }
  function digest.add(...)
    for i = 1, select("#", ...) do
      local text = tostring(select(i, ...))
      for k = 1, #text do
        digest.value = ((digest.value ~ text:byte(k)) * 16777619) & 0xffffffff
      end
      digest.value = ((digest.value ~ 59) * 16777619) & 0xffffffff
    end
  end
  function digest.text() return ("%08x"):format(digest.value) end
  return digest
end

local function number(value)
  return math.tointeger(tonumber(value)) or tostring(value)
end

--- Adds the board (each cell's item kind and colour, in the board's order) and the scores.
local function addBoard(digest)
  local info = Native.BattleInfo
  digest.add(info.GenInfo.Round, info.GenInfo.Side, info.UserInfo.Score, info.OpInfo.Score)
  local cells = battleController().LevelPresenter.GridPresenter.ExistingCells
  for i = 0, cells.Count - 1 do
    local cell = cells[i]
    local item = cell.MatchItem
    if item then digest.add(cell.X, cell.Y, number(item.ItemType), number(item.ColorType)) end
  end
end

--- The record's perk list for `ids`. A list key of the record reads as a copy, so the
--- whole list is assigned, made of the record's own perk entries.
local function perkList(ids)
  local list = {}
  for i, id in ipairs(ids) do
    local perk = Native.Pelorin.Match3.Datas.SPerksItem()
    perk.id, perk.unlock = id, true
    list[i] = perk
  end
  return list
end

local function modeRecords(modes)
  local ids, descs = {}, {}
  for i, mode in ipairs(modes) do
    local id = type(mode) == "table" and mode.id or mode
    ids[i] = id
    local ratio = type(mode) == "table" and mode.ratio or 1000
    local max = type(mode) == "table" and mode.max or 3
    local min = type(mode) == "table" and mode.min or 1
    descs[i] = ('{"id":%d,"ratio":%d,"max":%d,"min":%d}'):format(id, ratio, max, min)
  end
  return ids, "[" .. table.concat(descs, ",") .. "]"
end

local function elementRecord(element)
  if not element then return "" end
  if type(element) ~= "table" then element = { id = element } end
  return ('{"id":%d,"ratio":%d,"max":%d,"min":%d}'):format(element.id, element.ratio or 1000,
    element.max or 3, element.min or 1)
end

--- The server's start record with what the battle asks for put in: the seed, who leads,
--- both heroes, both sides' perks, the play modes, the special element and the number of
--- colours (`colorNum`, five when not given).
local function startRecord(options)
  local record, failure
  local signup = Native.SBattleSignupParam()
  signup.cardId = STARTING_HERO
  Native.HttpService.Instance():RequestLocalBattleInitInfo(signup, function(info) record = info end,
    function(code) failure = code or "no code" end, 0)
  drive.waitFor(function() return record ~= nil or failure ~= nil end, 15)
  if failure then error("drive.battle: the robot battle's start record failed: " .. tostring(failure), 3) end
  local seed = options.seed or 1
  record.random = seed
  record.systemTime = 0
  local userLeads = options.userLeads
  if userLeads == nil then userLeads = seed % 2 == 1 end
  record.leader = userLeads and Native.HttpService.Instance().LoginResult.uid or record.uid
  record.selfCardId = options.hero or STARTING_HERO
  if options.opponentHero then record.cardId = options.opponentHero end
  record.selfItemList = perkList(options.perks or START_PERKS)
  if options.robotPerks then record.itemList = perkList(options.robotPerks) end
  local modeIds
  modeIds, record.modeDescList = modeRecords(options.modes or {})
  record.modeList = modeIds
  record.elementDesc = elementRecord(options.element)
  -- The server's colour count goes with the element it dealt, which is replaced here:
  -- a battle has the five colours unless it asks for another number (the monsters' six).
  record.colorNum = options.colorNum or DEFAULT_COLOURS
  return record
end

--- Starts the robot battle of `options` from the home page, or over the battle that runs.
local function startBattle(options)
  local record = startRecord(options)
  -- The player of a scenario knows the hammer and the shuffle already: their lessons
  -- would pause the battle at the first turn. `lessons` leaves them due.
  local tutorial = Native.TutorialManager.Instance()
  local seen = options.lessons and 0 or 1
  tutorial:SetHammerState(seen)
  tutorial:SetShuffleState(seen)
  -- The robot's picks and every other draw of the general source repeat with the seed.
  Native.engine.Random.InitState(options.seed or 1)
  local net = Native.NetService.Instance()
  -- The session starts afresh, as the search screen starts it: a battle opened over a
  -- running one must not keep that one's element or modes when its own record has none.
  net:Reset()
  net.PlayType = Native.PlayType.LocalAI
  net:InitLocalBattleInfo(record)
  -- A battle's loader keeps what it loaded (heroes' parts, perk buttons): the next one loads its own.
  if battleController() then Native.BattleResourceLoader.Instance():Release() end
  if not Native.BattleScene.StartBattle() then error("drive.battle: the battle did not start", 3) end
  -- The new scene's components wake on the next step; until then the old battle's
  -- controller still answers, and it must not be taken for the new one.
  step()
end

local function swapKey(swap)
  return ("%d,%d>%d,%d"):format(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
end

--- The robot's own finder picks the player's swap: the best scored one not `tried` yet
--- this turn. The finders count a bean in either player's colour, the match check only in
--- the mover's: a swap the board refused is not swiped again and again.
local function bestSwap(tried)
  local robot = battleController().LevelPresenter.RobotDetect
  local combos = robot and robot:DetectScoredCombos()
  if combos then
    for i = combos.Count - 1, 0, -1 do
      if not tried[swapKey(combos[i])] then return combos[i] end
    end
  end
  local swaps = Native.Pelorin.Match3.Utilities.DetectUtil.DetectPossibleSwaps()
  for i = 0, swaps and swaps.Count - 1 or -1 do
    if not tried[swapKey(swaps[i])] then return swaps[i] end
  end
  return nil
end

local function ownInputOpen(net)
  if battleState() ~= "CheckInputState" or not net:IsSelfTurn() then return false end
  return battleController().LevelPresenter._inputManager:IsInputAvailable()
end

--- Plays the battle from its first state to its end: the player's swipes go through the
--- board's real input; the robot plays its own turns. Each turn's end goes into the digest
--- and reaches `options.onTurnEnd(state)`; `options.act(ownInputOpen)`, when given, plays
--- the player's side instead, called every step of the battle.
local function playToEnd(digest, options)
  local net = Native.NetService.Instance()
  local deadline = drive.seconds() + (options.seconds or 600)
  local last, tried = "", {}
  while not OVER_STATES[battleState()] do
    if drive.seconds() > deadline then error("drive.battle: the battle did not end; stuck in " .. battleState(), 3) end
    local now = battleState()
    if now ~= last and TURN_END_STATES[now] then
      addBoard(digest)
      if options.onTurnEnd then options.onTurnEnd(now) end
    end
    -- A swap that matched changes the board: what was refused before may match now.
    if now ~= last and now == "MatchedState" then tried = {} end
    last = now
    if Native.TutorialManager.Instance().IsShowing and drive.pressable("ClickBtn") then
      -- A perk lesson's tip holds the battle: the player taps it away.
      drive.tap("ClickBtn")
    elseif options.act then
      options.act(ownInputOpen(net))
      step()
    elseif ownInputOpen(net) then
      local swap = bestSwap(tried)
      if swap then
        tried[swapKey(swap)] = true
        digest.add("swap", swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
        drive.swipe(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
        drive.waitFor(function() return battleState() ~= "CheckInputState" or not net:IsSelfTurn() end, 3)
      else
        step()
      end
    else
      step()
    end
  end
  addBoard(digest)
  if options.onTurnEnd then options.onTurnEnd(battleState()) end
end

--- The battle's state graph's current state name; empty outside a battle.
drive.battleState = battleState

--- Waits until a battle scene has come (its controller, with its state graph running),
--- for up to `seconds`: 40 by default, for the search, the versus card and the loading
--- after a press of Play. Returns the battle's controller.
function drive.waitForBattle(seconds)
  drive.waitFor(function() return battleState() ~= "" end, seconds or 40)
  return battleController()
end

--- After the battle: the result screen's button leads home again.
local RESULT_OPENING_SECONDS = 1 -- the result panel pops open; a tap meanwhile may miss

-- Popups the home page may open after a battle (the cup road reached, a streak that
-- locked, an offer): a run of many battles closes each by its close button, else with
-- the back key, as a player would, up to this many.
local MAX_POPUPS_DISMISSED = 5
-- Steps of a lesson that drive.followLesson takes at most.
local MAX_LESSON_STEPS = 12

--- Whether a lesson's or the training's hand `hand` shows, taps (does not slide) and
--- the game takes pointer input: a tap where it points reaches its target.
local function handReady(hand)
  return hand ~= nil and hand:Owner():ActiveInHierarchy() and not hand.IsSliding
    and Native.engine.EventSystem.PointerInputEnabled()
end
drive.handReady = handReady

--- Follows the lesson that holds the home page, as a player would: a tap where its hand
--- points, else on the one button it offers (a touch-anywhere step, a free pack), else
--- a close, until no lesson shows. A long run meets them as its cups grow (the perk
--- loadout's at 500 cups).
function drive.followLesson()
  local tutorial = Native.TutorialManager.Instance()
  for _ = 1, MAX_LESSON_STEPS do
    if not tutorial.IsShowing and not tutorial.IsTutorialing then return end
    pcall(drive.waitFor, function() return handReady(drive.lessonHand()) or #drive.buttons() == 1 end, 3)
    local hand, buttons = drive.lessonHand(), drive.buttons()
    if handReady(hand) then
      drive.tapHand(hand)
    elseif #buttons == 1 then
      drive.tap(buttons[1])
    elseif pressable("CloseButton") then
      drive.tap("CloseButton")
    end
    drive.wait(0.5)
  end
end

--- Closes what opens over the home page (a lesson is followed) until Play can be pressed,
--- as a player does: the close button, else the back key; a few at most.
function drive.closePopups()
  for _ = 1, MAX_POPUPS_DISMISSED do
    local clear = pcall(drive.waitFor, function() return pressable("PlayButton") end, 3)
    if clear then return end
    drive.followLesson()
    if pressable("PlayButton") then return end
    if pressable("CloseButton") then drive.tap("CloseButton") else drive.back() end
  end
end

-- Seconds the result screen may take after the battle's end state, by default: the last
-- turn's report and the server's result have waits of their own.
local RESULT_SECONDS = 30

--- Leaves the result screen of a battle that has ended by its "Ok", once the panel has
--- opened; the screen may take `seconds` to come (RESULT_SECONDS by default).
function drive.leaveResult(seconds)
  drive.waitFor(function() return pressable("Ok") end, seconds or RESULT_SECONDS)
  drive.wait(RESULT_OPENING_SECONDS)
  drive.tap("Ok")
end

local function backHome(dismissPopups, resultSeconds)
  drive.leaveResult(resultSeconds)
  drive.waitFor(drive.homeUp, 30)
  if dismissPopups then drive.closePopups() end
  drive.waitFor(function() return pressable("PlayButton") end, 10)
end

--- Plays a whole robot battle from the home page and comes back to it. Options: `seed`
--- (the battle's random seed, 1 by default), `hero` and `opponentHero` (hero ids), `perks`
--- (the own perk ids, 201 and 202 by default), `robotPerks` (the robot's, the server's deal
--- by default), `modes` (play mode ids, or {id, ratio, max, min} records), `element`
--- (a special element's id or record), `userLeads` (by default: an odd seed), `stay` (stay
--- on the result screen), `seconds` (game seconds the battle may take, 600 by default),
--- `dismissPopups` (close what opens over the home page afterwards with the back key),
--- `lessons` (leave the hammer and shuffle lessons due; by default they count as seen).
--- The player's side is moved by the robot's own move finder through the board's input.
--- Returns {myScore, opponentScore, digest}: one seed and one set of options give one digest.
function drive.battle(options)
  options = options or {}
  startBattle(options)
  return drive.finishBattle(options)
end

--- A battle shows both players' flags, and a player who chose no country has none: a
--- scenario with a battle announces the one line that logs.
function drive.expectMissingBattleArt()
  host.expectError("GetCountryFlagSprite")
end

--- The battle's controller, nil outside a battle.
drive.battleController = battleController

--- The prices a battle's mode panel shows along the board's bottom edge: each price by
--- the colour it is for, and how many the strip holds (a colour shown twice counts twice).
function drive.modePrices(panel)
  local shown, content = {}, Native.UIParts.Object(panel, "Layer/Prices/Content"):GetTransform()
  for i = 0, content:ChildCount() - 1 do
    local price = content:GetChild(i):GetSceneObject():GetComponentOfType("UIModeItemWrapper")
    shown[price.ColorType] = price
  end
  return shown, content:ChildCount()
end

--- Opens a robot battle as `drive.battle` does, with the same options, and leaves its
--- playing to the scenario: returns the battle's controller once the battle first takes
--- input, with the loading screen gone and the board's cells mapped to the canvas
--- (`drive.swipe`, `drive.tapCell`).
function drive.openBattle(options)
  options = options or {}
  startBattle(options)
  drive.waitFor(function() return battleState() == "CheckInputState" end, 30)
  local loading = Native.engine.SceneObject.Find("UIRoot")
  if loading then loading:SetActive(false) end
  drive.cellToScreen = function(x, y)
    local p = battleController().LevelPresenter:GetGrid(x, y):Position()
    return 540 + p.x * 100, 960 - p.y * 100
  end
  return battleController()
end

--- The plain board's colour at (x, y): along a row the colours step by one of the
--- board's first five, down a column by two, so no three line up and no swap matches.
function drive.plainColour(x, y)
  return Native.Pelorin.Match3.Types.ColorType.Color1 + (x + 2 * y) % 5
end

--- Replaces the item on the battle board's cell (x, y) with a new one of the kind and
--- colour, at once in place: a scenario lays out the board its case needs.
function drive.putItem(x, y, itemType, colour)
  local Types = Native.Pelorin.Match3.Types
  local driver = battleController().LevelPresenter
  local cell = driver.GridPresenter:GetCell(x, y)
  local old = cell.MatchItem
  if old then
    old:RemoveItem()
    cell.MatchItem = nil
  end
  local item = driver.ItemPresenter:CreateItem(cell, itemType, colour, Types.CoverType.None, Types.Direction.None)
  if not item then error(("drive.putItem: no item of kind %d and colour %d"):format(itemType, colour), 2) end
  return item
end

--- Lays the whole battle board out in plain items (`drive.plainColour`).
function drive.layPlainBoard()
  local grid = battleController().LevelPresenter.GridPresenter
  for x = 0, grid.Width - 1 do
    for y = 0, grid.Height - 1 do
      drive.putItem(x, y, Native.Pelorin.Match3.Types.ItemType.NormalColor, drive.plainColour(x, y))
    end
  end
end

--- Plays the battle that is opening or running to its end, as `drive.battle` does, and
--- comes back home unless `options.stay` (`options.resultSeconds`: how long the result
--- screen may take, 30 s by default); returns {myScore, opponentScore, digest}.
function drive.finishBattle(options)
  options = options or {}
  drive.waitForBattle(15)
  drive.cellToScreen = function(x, y)
    local p = battleController().LevelPresenter:GetGrid(x, y):Position()
    return 540 + p.x * 100, 960 - p.y * 100
  end
  local digest = newDigest()
  playToEnd(digest, options)
  local info = Native.BattleInfo
  local result = { myScore = info.UserInfo.Score, opponentScore = info.OpInfo.Score, digest = digest.text() }
  if not options.stay then
    backHome(options.dismissPopups, options.resultSeconds)
    drive.cellToScreen = nil
  end
  return result
end

-- Scenarios begin past the two training battles of a new player; `drive.firstRun()`,
-- called first, asks for them. A data folder used before keeps the level it was left
-- at, so that a scenario run again finds its tutorial where it was.
local TRAINING_DONE = 3
if not Native.engine.Preferences.HasKey("TutorialLevel") then
  Native.PersistentService.Instance():SaveTutorialLevel(TRAINING_DONE)
end

--- A new player's start: the two training battles come before the home page.
function drive.firstRun()
  Native.PersistentService.Instance():SaveTutorialLevel(1)
end

--- The stored tutorial level: 1 and 2 for the first run's two training battles, 3 once
--- they are over.
function drive.tutorialLevel()
  return Native.PersistentService.Instance():LoadTutorialLevel()
end

-- ---- The first run's training battles, played by following the hand.

local function trainingHand()
  local object = Native.engine.SceneObject.Find("TutorialHint")
  return object and object:GetComponentOfType("HintView") or nil
end

--- Canvas pixels of a world position the hand shows, through the hand's own root canvas.
local function handToScreen(h, world)
  local x, y = drive.canvasPoint(h:Owner(), world)
  if not x then error("the hand is on no canvas") end
  return x, y
end

drive.trainingHand = trainingHand

--- A tap where the training hand `h` taps.
function drive.tapHand(h)
  local x, y = handToScreen(h, h.ClickPos)
  drive.drag(x, y, x, y)
end

--- Plays the running training battle `n` to its result and leaves it by "Ok": the
--- welcome's button, the hand's swipes and taps, nothing else. `shot(name)`, when given,
--- is told each moment worth a picture. `stopWhen()`, when given, is asked before each
--- thing the player does, the press of "Ok" too: once it is true the battle is left as
--- it stands and the call returns true (a scenario that quits there).
function drive.playTraining(n, shot, stopWhen)
  shot = shot or function() end
  stopWhen = stopWhen or function() return false end
  local net = Native.NetService.Instance()
  local deadline = drive.seconds() + 600
  local tipShown = false
  while not pressable("Ok") do
    if drive.seconds() > deadline then error("training battle " .. n .. " stuck in " .. battleState()) end
    if stopWhen() then return true end
    if pressable("ContinueButton") then
      shot("tutorial_welcome")
      drive.tap("ContinueButton")
    end
    local h = trainingHand()
    local input = net:IsSelfTurn() and battleState() == "CheckInputState"
    if h and h.IsSliding and input then
      drive.wait(1.2) -- the hand's first pause, then its first slide
      shot("tutorial_hand_battle" .. n)
      local x1, y1 = handToScreen(h, h.SlideFrom)
      local x2, y2 = handToScreen(h, h.SlideTo)
      drive.drag(x1, y1, x2, y2)
      drive.waitFor(function() return battleState() ~= "CheckInputState" or not net:IsSelfTurn() end, 5)
    elseif h and not h.IsSliding and input and pressable("SkillPress") then
      -- Full energy: the hand taps the hero's button, which plays the hero.
      shot("tutorial_hand_skill")
      drive.tapHand(h)
      drive.waitFor(function() return Native.BattleInfo.UserInfo:GetEnergy() == 0 end, 5)
      drive.waitFor(function() return not battleController().CardPresenter.UserRole:GetIsSkillActivating() end, 30)
    end
    if Native.engine.SceneObject.Find("TutorialGameTipView") and not tipShown then
      tipShown = true
      drive.wait(1) -- the tip's panel fades in
      shot("tutorial_tip" .. n)
    end
    drive.wait(0.1)
  end
  drive.wait(1)
  if stopWhen() then return true end
  drive.tap("Ok")
  return false
end

-- ---- The feature lessons' overlay: its hand, and taps where it points.

--- The hand of the feature lessons' overlay, or nil while there is none.
function drive.lessonHand()
  local object = Native.engine.SceneObject.Find("TutorialClickView")
  local view = object and object:GetComponentOfType("UITutorialClickView")
  return view and view._hintView or nil
end

--- Waits until the lesson's hand taps somewhere and the game takes touches, takes
--- `picture` of the step (the hole has shrunk onto its target by then) and taps where
--- the hand points.
function drive.followHand(picture)
  drive.waitFor(function() return handReady(drive.lessonHand()) end, 10)
  drive.wait(0.5)
  if picture then drive.screenshot(picture) end
  drive.tapHand(drive.lessonHand())
  drive.wait(0.3)
end

-- ---- The account's goods, as the client shows them and as the local server keeps them.

--- Whether a button called `name` can be pressed now.
drive.pressable = pressable

--- Scrolls the shop's offers a tenth at a time from the top (a drag flings too far to
--- stop on one) until `name` can be pressed; an error, with a picture of the page when
--- pictures are drawn, when it cannot be.
function drive.reachInShop(name)
  local scroll = Native.engine.SceneObject.Find("ShopRegion"):GetComponentOfType("ScrollRect")
  for tenth = 10, 0, -1 do
    if pressable(name) then return end
    scroll:StopMovement()
    scroll:SetVerticalNormalizedPosition(tenth / 10)
    drive.wait(0.2)
  end
  if pressable(name) then return end
  host.screenshot("unreached_" .. name .. ".png")
  error(name .. " cannot be reached in the shop: " .. table.concat(drive.buttons(), " "), 2)
end

--- Whether the game takes pointer input now.
function drive.inputBack() return Native.engine.EventSystem.PointerInputEnabled() end

-- One post to the local server, its answer's data part once it has come. The one HTTP
-- client carries the session's token on every request it sends; with `token` another
-- player's is lent for this post alone (a request takes the headers as it is sent, so
-- the session's goes back at once). A refusal or no answer fails the scenario here.
local function postFor(token, path, body, retry)
  local json = require("rapidjson")
  local util = Native.LibHttpUtil.Create()
  local own = token and require("Game/Model/ModelManager").GetInstance():GetUserInfoData().token
  if token then util:SetHeader("Authorization", "Bearer " .. token) end
  local answer, failure
  util:Post(Native.Defines.HttpVal.Uri .. path, json.encode(body or {}), nil, function(text)
    local data = json.decode(text)
    answer = data.data or data
  end, function(code, message) failure = ("%s (%s)"):format(tostring(message), tostring(code)) end, retry)
  if token then util:SetHeader("Authorization", "Bearer " .. own) end
  drive.waitFor(function() return answer ~= nil or failure ~= nil end, 10)
  if failure then error(path .. " failed: " .. failure, 3) end
  return answer
end

--- The data part of the local server's answer to `path` with `body` (a table), under
--- the session's login.
function drive.post(path, body)
  return postFor(nil, path, body, Native.PostRetryType.TipRetry)
end

--- The data part of the local server's answer to `path` with `body` (a table) for
--- another player, the one holding `token` (as that player's own game would ask it;
--- a login's answer gives the token). Sent once: a refusal fails the scenario. The token
--- must be a live login's: one the server does not know is refused as "not logged in",
--- which the game answers by sending the request again under the session's own login.
function drive.postAs(token, path, body)
  return postFor(token, path, body, Native.PostRetryType.NoExtraRetry)
end

--- Another player on the local server, logged in by `device` as that player's own game
--- would (the same device is the same player again) and, with `nickname`, named so: the
--- login's data, its `token` for `drive.postAs` and its `uid` among them.
function drive.loginAs(device, nickname)
  local login = postFor(nil, "/UserService/login", { deviceId = device, language = "en" },
    Native.PostRetryType.NoExtraRetry)
  if nickname then drive.postAs(login.token, "/TeamService/updateNickNameV2", { nickName = nickname }) end
  return login
end

--- The client's perk stock of `id`.
function drive.heldPerk(id)
  local HomeData = require("Game/Home/HomeData")
  for _, item in ipairs(HomeData.initInfo and HomeData.initInfo.item or {}) do
    if item.id == id then return item.count end
  end
  return 0
end

--- The server's own view of the account: coins, hero copies and perk stocks by id,
--- spins by wheel and fire.
function drive.serverState()
  local info, sync = drive.post("/UserService/getUserBasicInfo"), drive.post("/UserService/loginSync")
  local state = { coin = info.team.coin, cards = {}, perks = {}, spins = {}, stickers = {},
    fire = sync.initInfo.fireCount }
  for _, card in ipairs(sync.initInfo.card) do state.cards[card.id] = card.count end
  for _, item in ipairs(sync.initInfo.item) do state.perks[item.id] = item.count end
  for _, spin in ipairs(sync.initInfo.spins) do state.spins[spin.id] = spin.count end
  for _, sticker in ipairs(sync.initInfo.stickers or {}) do state.stickers[sticker.id] = sticker end
  return state
end

--- Fails at `moment` unless every holding the client shows equals the server's.
function drive.expectHoldingsAsServer(moment)
  local HomeData = require("Game/Home/HomeData")
  local server = drive.serverState()
  assert(HomeData.Coins() == server.coin, ("%s: coins %d, server %d"):format(moment, HomeData.Coins(), server.coin))
  for id, count in pairs(server.cards) do
    local card = HomeData.OwnedCards()[id]
    assert(card and card.count == count, ("%s: card %d"):format(moment, id))
  end
  for id, count in pairs(server.perks) do
    local held = drive.heldPerk(id)
    assert(held == count, ("%s: perk %d holds %d, server %d"):format(moment, id, held, count))
  end
  local http = Native.HttpService.Instance()
  for id, count in pairs(server.spins) do
    assert(http:SpinCount(id) == count, ("%s: spins of wheel %d: %d, server %d"):format(moment, id, http:SpinCount(id),
      count))
  end
  assert(http.InitInfo.fireCount == server.fire, moment .. ": fire")
  local Books = require("Game/Home/Album/Books")
  for id, sticker in pairs(server.stickers) do
    local held = Books.Held(id)
    assert(held and held.count == sticker.count and (held.status or 0) == sticker.status,
      ("%s: sticker %d"):format(moment, id))
  end
  return server
end

return drive
