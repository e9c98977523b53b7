-- luacheck: globals drive
-- Rough handling: presses whatever can be pressed, at random, all over the game, with
-- the back key now and then, swipes on the board in battles and drags across lists.
-- The server may go away and come back meanwhile (tools/rough does that). The game
-- must log no error, must not crash, and must always offer something to press.
-- ZIN_ROUGH_ACTIONS actions (20000 by default), drawn from ZIN_ROUGH_SEED.
local ACTIONS = tonumber(os.getenv("ZIN_ROUGH_ACTIONS") or "") or 20000
local SEED = tonumber(os.getenv("ZIN_ROUGH_SEED") or "") or 1
-- Longest a player may find nothing to press, in game seconds and in real ones (a battle's
-- robot turn and a search run out well within it; a request to a server that is away
-- gives up, or gets its answer once the server is back, within a minute of real time,
-- however fast the headless game runs meanwhile).
local STUCK_SECONDS, STUCK_REAL_SECONDS = 45, 60
-- A stretch with nothing to press longer than this is pictured once and reported when
-- it ends, so that a long one can be looked into.
local NOTED_SECONDS = 20
local PAUSE = 0.2 -- between two actions, so that openings and flights get under way

-- Buttons a player may press but that end the session: the quit dialog's quit.
local NEVER = { QuitButton = true }
-- A player who presses Play lets the search run until the robot steps in: presses at
-- random would cancel nearly every search first, and the battle and its result would
-- never be roughed. One search in CANCEL_ONE_IN is still given up, by its button or the
-- back key, decided when the search screen opens.
local CANCEL_ONE_IN = 8

local random = math.random
math.randomseed(SEED)
drive.countErrors()
-- Lines the game writes at error level on purpose, however often a player provokes them:
-- a purchase the server refuses for too few coins, the rich man's claim refused for want
-- of tickets (logged as its code), an advert's spin or an activity's reward the server
-- refuses as not due, an advert stage claimed before the server's cool-down ends (a driven
-- game's clock follows game time, so its countdown can end first), the chat link and the
-- requests that cannot reach the server while it is away or that it drops as it goes (a
-- request's failure line carries the transport's reason), a player who chose no country
-- and has no flag.
local PROVOKED = { "RequestBuyProduct Error:", "4113", "Error:4105", "ReceiveStageReward Error:4115",
  "WebSocket OnError!", "Couldn't connect to server", "Connection reset by peer", "GetCountryFlagSprite" }
for _, line in ipairs(PROVOKED) do drive.allowErrors(line) end

local function battle() return Native.Match3Controller.Instance() end

local function searchScreenUp()
  return battle() == nil and Native.engine.SceneObject.Find("SearchScreen") ~= nil
end

--- The board's cells on the canvas while a battle is on, as drive.openBattle maps them.
local function mapBoard()
  local c = battle()
  local grid = c and c.LevelPresenter and c.LevelPresenter.GridPresenter
  if not grid then
    drive.cellToScreen = nil
    return false
  end
  drive.cellToScreen = function(x, y)
    local p = c.LevelPresenter:GetGrid(x, y):Position()
    return 540 + p.x * 100, 960 - p.y * 100
  end
  return true
end

local function pressables()
  local names = {}
  for _, name in ipairs(drive.buttons()) do
    if not NEVER[name] then names[#names + 1] = name end
  end
  return names
end

local counts = { tap = 0, back = 0, swipe = 0, drag = 0, missed = 0, battles = 0, searches = 0, cancels = 0 }
local lastPressable, lastPressableReal = drive.seconds(), os.time()
local longestNothing = 0
local nothingPictured = false
local wasInBattle = false
local wasSearching, keepSearching = false, false

--- Whether the search that is on, if any, is left to run: the search's own cancel and
--- the back key are then not pressed.
local function lettingSearchRun()
  local searching = searchScreenUp()
  if searching and not wasSearching then
    counts.searches = counts.searches + 1
    keepSearching = random(CANCEL_ONE_IN) > 1
    if not keepSearching then counts.cancels = counts.cancels + 1 end
    print(keepSearching and "rough search runs" or "rough search may be given up")
  end
  wasSearching = searching
  return searching and keepSearching
end

--- One action of a player who presses at random.
local function act()
  local names = pressables()
  local now = drive.seconds()
  if #names > 0 then
    local stretch = now - lastPressable
    if stretch > NOTED_SECONDS then
      print(("rough nothing to press for %.1f s of game time and %d s of real time, then '%s' (battle state '%s')")
        :format(stretch, os.time() - lastPressableReal, names[1], drive.battleState()))
    end
    longestNothing = math.max(longestNothing, stretch)
    lastPressable, lastPressableReal, nothingPictured = now, os.time(), false
  elseif now - lastPressable > NOTED_SECONDS and not nothingPictured then
    nothingPictured = true
    drive.screenshot(("rough_nothing_%.0f.png"):format(now))
  elseif now - lastPressable > STUCK_SECONDS and os.time() - lastPressableReal > STUCK_REAL_SECONDS then
    drive.screenshot("rough_stuck.png")
    error(("nothing to press for %d s of game time and %d s of real time (battle state '%s')")
      :format(math.floor(now - lastPressable), os.time() - lastPressableReal, drive.battleState()))
  end
  local inBattle = mapBoard()
  if inBattle and not wasInBattle then counts.battles = counts.battles + 1 end
  wasInBattle = inBattle
  local waiting = lettingSearchRun()
  if waiting then
    for i = #names, 1, -1 do
      if names[i] == "CancelButton" then table.remove(names, i) end
    end
  end
  local roll = random()
  if roll < 0.08 and not waiting then
    counts.back = counts.back + 1
    print("rough back")
    drive.back()
  elseif inBattle and roll < 0.45 then
    -- A swipe from a random cell to a neighbour: most are refused, some match.
    local x, y = random(0, 6), random(0, 6)
    local dx, dy = table.unpack(({ { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } })[random(4)])
    counts.swipe = counts.swipe + 1
    pcall(drive.swipe, x, y, math.max(0, math.min(6, x + dx)), math.max(0, math.min(6, y + dy)))
  elseif roll > 0.93 then
    local x, y = random(100, 980), random(300, 1700)
    counts.drag = counts.drag + 1
    print(("rough drag %d %d"):format(x, y))
    drive.drag(x, y, x + random(-300, 300), y + random(-500, 500))
  elseif #names > 0 then
    counts.tap = counts.tap + 1
    local name = names[random(#names)]
    print("rough tap " .. name)
    -- A button may go between the look and the press (an opening covers it): a miss.
    if not pcall(drive.tap, name) then counts.missed = counts.missed + 1 end
  else
    drive.wait(0.5)
  end
  drive.wait(PAUSE)
end

drive.home()
for i = 1, ACTIONS do
  act()
  if i % 1000 == 0 then
    print(("rough %d actions, %d error lines, %.0f s of game time"):format(i, drive.errorCount(), drive.seconds()))
  end
end
local summary = "rough done: %d actions (%d taps, %d missed, %d back keys, %d swipes, %d drags),"
  .. " %d searches (%d left open to a cancel), %d battles, longest with nothing to press %.1f s of game time,"
  .. " %d error lines (and %d provoked), %.0f s of game time"
print(summary:format(ACTIONS, counts.tap, counts.missed, counts.back, counts.swipe, counts.drag, counts.searches,
  counts.cancels, counts.battles, longestNothing, drive.errorCount(), drive.allowedErrorCount(), drive.seconds()))
assert(drive.errorCount() == 0, drive.errorCount() .. " error lines in the log")
