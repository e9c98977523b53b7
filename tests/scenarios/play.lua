-- From a fresh start to a robot battle by taps alone: log in, press Play on the home page,
-- the search falls back to the robot, the battle opens and runs its flow, and three of
-- the player's own moves are swiped on the board. Then an own turn runs out of time, the
-- battle is played to its end and the result leads home. Pictures of the search and of
-- the battle's stages: start, mid-turn, turn banner, time-up and result.
local pressable = drive.pressable
drive.reachHome()
drive.waitFor(function() return pressable("PlayButton") end, 20)
drive.wait(1)
drive.tap("PlayButton")
drive.wait(2)
drive.screenshot("play_search.png")
-- Once the opponent is known the versus card covers the search screen until the battle opens.
drive.waitFor(function() return Native.engine.SceneObject.Find("SearchView") ~= nil end, 40)
drive.wait(1.2)
drive.screenshot("play_versus.png")
local function controller() return Native.Match3Controller.Instance() end
local function state()
  local c = controller()
  return c and c.FsmOwner and c.FsmOwner:CurrentStateName(true) or ""
end
drive.waitFor(function() return state() == "CheckInputState" end, 40)
drive.wait(2)
drive.screenshot("play_battle.png")
-- A stray back key in a battle leaves the battle where it is: only the home page's quit
-- dialog ends the game.
drive.back()
drive.wait(0.5)
assert(controller() ~= nil, "the back key in a battle keeps the battle")
local net = Native.NetService.Instance()
-- The board sits under the camera at 100 canvas pixels a scene unit, its centre on the
-- canvas's centre (1080 x 1920, y down).
drive.cellToScreen = function(x, y) -- luacheck: ignore 122
  local cell = controller().LevelPresenter:GetGrid(x, y)
  local p = cell:Position()
  return 540 + p.x * 100, 960 - p.y * 100
end
local DetectUtil = Native.Pelorin.Match3.Utilities.DetectUtil
local moves = 0
local deadline = drive.seconds() + 120
while moves < 3 and drive.seconds() < deadline do
  local input = controller().LevelPresenter._inputManager
  if Native.TutorialManager.Instance().IsShowing and pressable("ClickBtn") then
    -- A new player's first battle teaches the hammer: the tip goes with a tap.
    drive.screenshot("play_perk_lesson.png")
    drive.tap("ClickBtn")
    drive.wait(0.3)
  elseif state() == "CheckInputState" and net:IsSelfTurn() and input:IsInputAvailable() then
    local swaps = DetectUtil.DetectPossibleSwaps()
    assert(swaps.Count > 0, "a settled board offers a move")
    local swap = swaps[0]
    local before = Native.BattleInfo.UserInfo.Step
    drive.swipe(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
    drive.wait(0.3)
    Native.PLDebug.Log(("play: swipe, steps %d -> %d"):format(before, Native.BattleInfo.UserInfo.Step))
    moves = moves + 1
    if moves == 1 then drive.wait(0.5); drive.screenshot("play_move.png") end
    if moves == 2 then
      -- The coming turn's banner shows while the turn switches.
      drive.waitFor(function() return state() == "NextTurnState" or state() == "NextRoundState" end, 30)
      drive.wait(0.6)
      drive.screenshot("play_banner.png")
    end
  else
    drive.wait(0.2)
  end
end
assert(moves == 3, "three own moves were swiped")
drive.screenshot("play_later.png")

-- The panels name both sides.
assert(drive.text("Name") ~= nil and drive.text("Name") ~= "", "the panels show the players' names")

-- An own turn without a move: its clock runs out.
local driver = controller().LevelPresenter
drive.waitFor(function() return state() == "CheckInputState" and net:IsSelfTurn() end, 60)
local turnSteps = Native.BattleInfo.UserInfo.Step
drive.waitFor(function() return driver.IsTimeup or not net:IsSelfTurn() end, 30)
drive.wait(0.3)
drive.screenshot("play_time_up.png")
assert(Native.BattleInfo.UserInfo.Step == turnSteps, "no move was made in the timed-out turn")

-- The rest of the battle, to the result screen and home again.
local result = drive.finishBattle({ stay = true })
drive.waitFor(function() return pressable("Ok") end, 30)
drive.wait(0.5)
drive.screenshot("play_result.png")
Native.PLDebug.Log(("play: battle over %d to %d"):format(result.myScore, result.opponentScore))
drive.tap("Ok")
drive.waitFor(drive.homeUp, 30)
-- Back home, the chat link is up again: a friend's challenge reaches this home page too.
drive.waitFor(function() return Native.ChatService.Instance():IsConnected() end, 10)
