-- luacheck: globals drive BATTLES SEED SIDE DROPS EXTRA_DRAW CHOICES MEET KILL
-- One side of an online soak: BATTLES battles against whoever the server pairs this
-- client with. The own side acts through the board's real input at random moments:
-- quick or slow swaps, swaps that match nothing, a swipe while the board still moves,
-- the last moment of the clock, the hero once it is charged and the perks, some of
-- them cancelled. Each turn's end prints the board, both scores and energies and the
-- battle generator's state, the leader's side first, under the battle's room and the
-- turn's number, so that the two sides' lines can be compared as they are. Both sides
-- set up the battle's heroes and perks from the start record's seed, alike. With DROPS
-- the link is cut now and then at a turn's end and the game comes back on its own;
-- EXTRA_DRAW makes one client draw once more than the game does (the comparer must
-- catch it). With KILL ("opponent" or "server") the tool kills the other client or the
-- server mid-battle: the battle must still end, and each life ends on the home page with
-- the server's holdings. Otherwise each battle ends back on the home page with the
-- server's holdings, or an error line says which differs. Each battle's line names how
-- often the disconnection count came up for either side and went again; with DROPS a
-- battle whose link was cut and that never showed the own count is an error. The last
-- line is the summary.
local function say(text) print("online " .. text) end

local function number(value)
  return math.tointeger(tonumber(value)) or tostring(value)
end

local function controller() return Native.Match3Controller.Instance() end
local function net() return Native.NetService.Instance() end

--- The state both sides must share at a turn's end, in one line.
local function turnState()
  local info = Native.BattleInfo
  local first, second = info.UserInfo, info.OpInfo
  if info.GenInfo.Possession ~= first.UserId then first, second = second, first end
  local cells = controller().LevelPresenter.GridPresenter.ExistingCells
  local board = {}
  for i = 0, cells.Count - 1 do
    local item = cells[i].MatchItem
    board[#board + 1] = item and ("%d.%d"):format(number(item.ItemType), number(item.ColorType)) or "-"
  end
  -- The generator's draws since the battle's seed and its state: one draw more or less
  -- on either side shows at once, before the boards part.
  local random = Native.RandomTool
  return ("scores=%d:%d energies=%d:%d draws=%d state=%d board=%s"):format(first.Score, second.Score,
    first.Energy, second.Energy, random.draws, random.GetSeed(), table.concat(board, ","))
end

-- ---- The battle's heroes and perks, from the seed both sides share --------------------

--- A generator of its own over the start record's seed: both sides draw the same.
local function sharedDraws(seed)
  local state = seed % 2147483647
  if state <= 0 then state = state + 2147483646 end
  return function(count)
    state = state * 48271 % 2147483647
    return state % count + 1
  end
end

--- The leader's and the other side's loadouts, each {hero, perk, perk}.
local function loadouts(seed)
  local draw = sharedDraws(seed)
  local function one()
    local hero = CHOICES.heroes[draw(#CHOICES.heroes)]
    local first = draw(#CHOICES.perks)
    local second = draw(#CHOICES.perks - 1)
    if second >= first then second = second + 1 end
    return { hero = hero, perks = { CHOICES.perks[first], CHOICES.perks[second] or 0 } }
  end
  local leader = one()
  return leader, one()
end

local function equip(player, loadout)
  player.CardId = loadout.hero
  player.Perks1Id, player.IsPerks1Unlocked = loadout.perks[1], loadout.perks[1] ~= 0
  player.Perks2Id, player.IsPerks2Unlocked = loadout.perks[2], loadout.perks[2] ~= 0
end

--- Installs both loadouts once the start record is in, before the battle builds its sides.
local function setUpSides()
  local info = Native.BattleInfo
  local leader, other = loadouts(info.InitInfo.random)
  local userLeads = info.InitInfo.leader == info.UserInfo.UserId
  equip(info.UserInfo, userLeads and leader or other)
  equip(info.OpInfo, userLeads and other or leader)
end

-- ---- The own side's player --------------------------------------------------------

--- A swap the board offers. (Not the robot's scored pick: its sort draws from the
--- battle's generator, on this side only.)
local function randomSwap()
  local swaps = Native.Pelorin.Match3.Utilities.DetectUtil.DetectPossibleSwaps()
  if swaps.Count == 0 then return nil end
  return swaps[math.random(0, swaps.Count - 1)]
end

local function swipe(swap)
  if swap then drive.swipe(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y) end
end

--- Any two neighbours: mostly a swap that matches nothing and goes back.
local function anySwipe()
  local level = Native.BattleResourceLoader.Instance().CurBattleLevel
  local x, y = math.random(0, level.Width - 2), math.random(0, level.Height - 2)
  if math.random() < 0.5 then drive.swipe(x, y, x + 1, y) else drive.swipe(x, y, x, y + 1) end
end

local function randomCell()
  local level = Native.BattleResourceLoader.Instance().CurBattleLevel
  return math.random(0, level.Width - 1), math.random(0, level.Height - 1)
end

local function timeLeft()
  local hud = controller().UIBattlePresenter
  return hud and hud:GetRoundTimeLeft() or 0
end

--- The own perk views that can be pressed now.
local function readyPerks()
  local presenter = controller().PerksPresenter
  local ready = {}
  if not presenter then return ready end
  for _, view in ipairs({ presenter.UserPerks1, presenter.UserPerks2 }) do
    if view and presenter:IsPerksAvailable(view) and not view:GetIsExecuting() then ready[#ready + 1] = view end
  end
  return ready
end

--- A perk pressed through its button's handler; one that asks for cells gets taps on
--- the board, or is pressed again to cancel it.
local function usePerk(view)
  view:OnBtnClick()
  drive.wait(math.random() * 0.6)
  if not view:GetIsExecuting() then return end
  if view:GetIsCancelAvailable() and math.random() < 0.3 then
    view:OnBtnClick()
    return
  end
  for _ = 1, 3 do
    if not view:GetIsExecuting() or drive.battleState() ~= "PerksState" then return end
    drive.tapCell(randomCell())
    drive.wait(0.3 + math.random() * 0.4)
  end
end

-- Seconds a hero that is to be cancelled may take to offer its cancel.
local CANCEL_OFFER_SECONDS = 4

--- Whether the own hero offers its cancel now: it waits for the player's target.
local function cancelOffered()
  local cards = controller().CardPresenter
  local hero = cards and cards.UserRole
  return hero ~= nil and hero:GetIsCancelAvailable() and drive.battleState() == "SkillState"
end

--- The own hero, once charged: played through the card's press, and now and then
--- cancelled while it waits for its target, the one time a player can cancel it. (A
--- cancel at any other moment of its show reaches the opponent's copy of the skill at
--- another moment of that show, on one side before its draws and on the other after.)
local function useHero()
  local info = Native.BattleInfo
  controller().LevelPresenter:Card(info.UserInfo.UserId)
  drive.wait(0.2 + math.random() * 0.5)
  if math.random() >= 0.2 or not pcall(drive.waitFor, cancelOffered, CANCEL_OFFER_SECONDS) then return end
  drive.wait(math.random() * 1.5)
  if cancelOffered() then controller().LevelPresenter:CancelCard(info.UserInfo.UserId) end
end

local function charged()
  local user = Native.BattleInfo.UserInfo
  local cards = controller().CardPresenter
  return cards and cards.UserRole and user.MaxEnergy > 0 and user:GetEnergy() == user.MaxEnergy
end

-- When the player acts: soon, after a while, or at the clock's last moment.
local function newPlan()
  local kind = math.random()
  if kind < 0.7 then
    local due = drive.seconds() + 0.1 + math.random() * 0.9
    return function() return drive.seconds() >= due end
  elseif kind < 0.9 then
    local due = drive.seconds() + 1 + math.random() * 4
    return function() return drive.seconds() >= due end
  end
  local last = math.random() * 0.8
  return function() return timeLeft() <= last end
end

local function actNow()
  local roll = math.random()
  if charged() and roll < 0.7 then return useHero() end
  local perks = readyPerks()
  if #perks > 0 and roll < 0.15 then return usePerk(perks[math.random(1, #perks)]) end
  if roll < 0.2 then return anySwipe() end
  swipe(randomSwap())
end

-- ---- The disconnection count ---------------------------------------------------------
-- Seen once a step: whether the count's panel is up, and for whose link (its first
-- background is the own one). Shows and returns are counted by side.
local panelSeen = { user = 0, op = 0, back = 0 }
local panelUp
local function watchPanel()
  local hud = controller() and controller().UIBattlePresenter
  local panel = hud and hud._timeoutCountView
  local up = panel and panel:Owner():ActiveInHierarchy() and (panel._timeBg[0]:ActiveSelf() and "user" or "op")
  if up and up ~= panelUp then panelSeen[up] = panelSeen[up] + 1 end
  if panelUp and not up then panelSeen.back = panelSeen.back + 1 end
  panelUp = up or nil
end

local plan
--- Called every step of the battle with whether the own input is open.
local function act(inputOpen)
  watchPanel()
  if not inputOpen then
    plan = nil
    -- A finger on the board while it still moves on the own turn: the game refuses it.
    if net():IsSelfTurn() and drive.battleState() ~= "CheckInputState" and math.random() < 0.01 then anySwipe() end
    return
  end
  plan = plan or newPlan()
  if plan() then
    plan = nil
    actNow()
  end
end

-- ---- Turn ends ----------------------------------------------------------------------
-- A turn's end is logged as the state that switches to the next turn is entered. A look
-- once a step from the battle's loop would miss a switch that comes and goes while this
-- side is inside its own action (a hero waits seconds for its cancel), and every later
-- turn of that side would then be numbered one short.
local TURN_SWITCH_STATES = { "NextTurnState", "NextRoundState" }
local OVER_STATES = { BattleEndState = true, SurrenderEndState = true }
local onTurnSwitch
for _, name in ipairs(TURN_SWITCH_STATES) do
  local class = require("Game/Battle/FSMStates/" .. name)
  local enter = class.Enter
  class.Enter = function(self, ...)
    if onTurnSwitch then onTurnSwitch() end
    return enter(self, ...)
  end
end

-- ---- The battles --------------------------------------------------------------------

--- A robot battle the search fell back to is left at the first own move, as a player
--- who wanted the other side would: played out, it would keep this side away while the
--- other searches, and the two could miss each other search after search.
local function leaveRobotBattle()
  local left = false
  drive.finishBattle({ dismissPopups = true, act = function(inputOpen)
    if left or not inputOpen or not drive.pressable("Exit") then return end
    left = true
    drive.tap("Exit")
    drive.waitFor(function() return drive.pressable("Leave") end, 5)
    drive.tap("Leave")
  end })
end

-- ---- Meeting the other side -----------------------------------------------------
-- The two sides start each search together. Each writes to a file of its own how many
-- searches it has started, and starts the next one once the other side has started as
-- many. Left to chance, two sides whose ways back home take different times kept
-- missing each other: each side's search ended in the robot just before the other's
-- began, try after try.

-- Real seconds to wait for the other side's search (it may have stopped for good).
local MEET_SECONDS = 120
local OTHER_SIDE = SIDE == "a" and "b" or "a"

local function searchesOf(side)
  local file = io.open(("%s-%s"):format(MEET, side), "r")
  if not file then return 0 end
  local count = tonumber(file:read("a")) or 0
  file:close()
  return count
end

local searches = 0
local function startSearch()
  searches = searches + 1
  local file = assert(io.open(("%s-%s"):format(MEET, SIDE), "w"))
  file:write(tostring(searches))
  file:close()
  local deadline = os.time() + MEET_SECONDS
  while searchesOf(OTHER_SIDE) < searches and os.time() < deadline do
    drive.wait(0.05)
  end
  -- A popup can open over the home page while the sides wait for each other (an offer
  -- after a fetch, a ladder's prize): close it as a player would before pressing Play.
  drive.closePopups()
  drive.tap("PlayButton")
end

--- Waits for the next battle over the link; a search that found nobody plays the robot,
--- which is left and the search tried again, as is a press of Play that started none.
local function findNetworkBattle(lastRoom)
  local function started()
    local info = Native.BattleInfo
    if net():IsNetwork() then
      return info.InitInfo ~= nil and info.UserInfo ~= nil and info.InitInfo.roomNo ~= lastRoom
    end
    return drive.battleState() ~= ""
  end
  for _ = 1, 5 do
    startSearch()
    local began = pcall(drive.waitFor, started, 60)
    if began and net():IsNetwork() then return true end
    if began then
      say("the search found nobody: the robot battle is left")
      leaveRobotBattle()
    else
      -- No battle came of the press: a popup that opened over the home page just then took
      -- it. A player closes it and presses Play again; the line counts how often.
      say("the search never started: what opened over the home page is closed, Play pressed again")
      drive.closePopups()
    end
  end
  return false
end

-- ---- A side or the server killed mid-battle ----------------------------------------

-- Game seconds the result may take once the server is gone: the last turn's report
-- and the result each wait for it (40 s and 10 s) before the battle ends on its own count.
local KILLED_RESULT_SECONDS = 90

-- What the chat link writes at error level when its way back to a restarted server is
-- refused, as when the server is away during rough handling.
local SERVER_BACK_ERRORS = { "WebSocket OnError!" }

--- The holdings and cups the home page shows are the server's.
local function expectServersHoldings()
  drive.home({ dismissPopups = true })
  local server = drive.expectHoldingsAsServer("after the kill")
  local cups = Native.HttpService.Instance().LoginResult.team.g_cup or 0
  local serverCups = drive.post("/UserService/getUserBasicInfo").team.g_cup or 0
  assert(cups == serverCups, ("after the kill: cups %d, server %d"):format(cups, serverCups))
  say(("holdings as the server's coins=%d cups=%d"):format(server.coin, cups))
end

math.randomseed(SEED * 2 + (SIDE == "b" and 1 or 0))
drive.countErrors(true)
if KILL == "server" then
  for _, line in ipairs(SERVER_BACK_ERRORS) do drive.allowErrors(line) end
end
drive.home()
local finished, extraDrawn, lastRoom = 0, false, nil
for battle = 1, BATTLES do
  if not findNetworkBattle(lastRoom) then
    say(("battle %d failed: no opponent"):format(battle))
    break
  end
  local info = Native.BattleInfo
  local room = info.InitInfo.roomNo
  lastRoom = room
  setUpSides()
  local turn = 0
  local function logTurn()
    turn = turn + 1
    say(("turn room=%s turn=%d seed=%d round=%d side=%d %s"):format(room, turn, info.InitInfo.random,
      info.GenInfo.Round, info.GenInfo.Side, turnState()))
    if EXTRA_DRAW and not extraDrawn and turn == 2 then
      extraDrawn = true
      Native.RandomTool.Next()
    end
  end
  onTurnSwitch = logTurn
  local drops = 0
  panelSeen, panelUp = { user = 0, op = 0, back = 0 }, nil
  local ok, result = pcall(drive.finishBattle, {
    act = act,
    dismissPopups = true,
    resultSeconds = KILL and KILLED_RESULT_SECONDS,
    -- The battle's last state is logged here, once; the switches between turns as they come.
    onTurnEnd = function(state)
      if OVER_STATES[state] then
        onTurnSwitch = nil
        logTurn()
      end
      if DROPS and math.random() < 0.25 then
        if not OVER_STATES[state] then drops = drops + 1 end
        Native.WSManager.GetInstance():Disconnect(false)
      end
    end,
  })
  onTurnSwitch = nil
  if not ok then
    say(("battle %d failed: %s (room %s, turn %d)"):format(battle, tostring(result), room, turn))
    break
  end
  finished = finished + 1
  say(("battle %d over room=%s score=%d:%d"):format(battle, room, result.myScore, result.opponentScore))
  say(("battle %d count drops=%d own=%d opponent=%d gone=%d"):format(battle, drops, panelSeen.user, panelSeen.op,
    panelSeen.back))
  if drops > 0 and panelSeen.user == 0 then
    Native.PLDebug.LogError(("battle %d: the link was cut %d times and the own count never came up"):format(battle,
      drops))
  end
  -- Back on the home page, the coins the battle settled (and every other holding) must be
  -- the server's. A kill's run checks them once, at its end.
  if not KILL then
    local held, server = pcall(drive.expectHoldingsAsServer, ("battle %d"):format(battle))
    if held then
      say(("battle %d holdings as the server's coins=%d"):format(battle, server.coin))
    else
      local why = ("battle %d holdings differ from the server's: %s"):format(battle, tostring(server))
      say(why)
      Native.PLDebug.LogError(why)
    end
  end
end
if KILL then expectServersHoldings() end
say(("battles=%d finished=%d errors=%d"):format(BATTLES, finished, drive.errorCount()))
