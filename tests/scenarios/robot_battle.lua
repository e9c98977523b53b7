-- luacheck: globals drive (the scenario plays the battle through the driver)
-- A whole battle against the robot on a fixed seed: the start record comes from the
-- local server, the player's moves are real swipes on the board, the robot moves on
-- its own turns, the turns and rounds switch, the battle settles with the server and
-- the game goes back home. Pictures of the board mid-battle.
local SEED = 20261229

drive.home()
drive.expectMissingBattleArt()
local net = Native.NetService.Instance()
local function home() return Native.MainPageController.Instance() end
local controller = drive.battleController
local state = drive.battleState
-- A plain battle: the server's deal of modes and elements has its own scenario.
drive.openBattle({ seed = SEED })
drive.screenshot("robot_battle_start.png")
-- The home page's resources went with its scene; the way back asks for them again.
local loader = Native.ConfigResourceLoader.Instance()
assert(not loader:IsPageInit(), "the battle released the home page's resources")

local DetectUtil = Native.Pelorin.Match3.Utilities.DetectUtil
local info = Native.BattleInfo
local function ownTurn() return net:IsSelfTurn() end

local ownMoves, robotTurns, pictures = 0, 0, 0
local sawRobotTurn = false
local deadline = drive.seconds() + 600
while state() ~= "SurrenderEndState" and state() ~= "BattleEndState" do
  assert(drive.seconds() < deadline, "the battle ends in time; stuck in " .. state())
  if state() == "CheckInputState" and ownTurn() and controller().LevelPresenter._inputManager:IsInputAvailable() then
    local swaps = DetectUtil.DetectPossibleSwaps()
    assert(swaps.Count > 0, "a settled board offers a move")
    local swap = swaps[0]
    local before = info.UserInfo.Step
    drive.swipe(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
    drive.waitFor(function() return state() ~= "CheckInputState" end, 3)
    ownMoves = ownMoves + 1
    if ownMoves == 2 and pictures == 0 then
      drive.wait(0.15)
      drive.screenshot("robot_battle_own_move.png")
      pictures = pictures + 1
    end
    drive.waitFor(function()
      return state() == "CheckInputState" or state() == "NextTurnState" or state() == "NextRoundState"
        or state():find("End") ~= nil
    end, 20)
    assert(info.UserInfo.Step < before or not ownTurn(), "a matching swipe costs a move")
  elseif not ownTurn() and state() == "CheckInputState" then
    if not sawRobotTurn then
      sawRobotTurn = true
      robotTurns = robotTurns + 1
      drive.wait(1.3)
      drive.screenshot("robot_battle_robot_turn.png")
    end
    drive.wait(0.1)
  else
    if ownTurn() then sawRobotTurn = false end
    drive.wait(0.1)
  end
end

assert(ownMoves >= 3, "the player moved on each own turn: " .. ownMoves)
assert(robotTurns >= 1, "the robot had its turns")
assert(info.GenInfo.Round == info.InitInfo.rounds, "every round was played")
assert(info.EndInfo ~= nil, "the settlement's result is kept")
drive.wait(0.5)
drive.screenshot("robot_battle_over.png")
Native.PLDebug.Log(("robot battle: %d to %d"):format(info.UserInfo.Score, info.OpInfo.Score))

-- The result screen's button leads home: the battle scene goes, the home page comes back.
local pressable = drive.pressable
drive.waitFor(function() return pressable("Ok") end, 20)
drive.wait(0.5)
drive.screenshot("robot_battle_result.png")
drive.tap("Ok")
drive.waitFor(function() return controller() == nil and home() ~= nil end, 30)
drive.wait(1)
drive.screenshot("robot_battle_home_again.png")
assert(loader:IsPageInit(), "the way back loaded the home page's resources again")

-- Leaving the battle while a swipe's items are still changing places: the battle ends
-- by the surrender, and the swap's own end finds no board to check and goes quietly.
drive.openBattle({ seed = SEED })
drive.waitFor(function()
  return state() == "CheckInputState" and ownTurn() and controller().LevelPresenter._inputManager:IsInputAvailable()
end, 60)
local swap = DetectUtil.DetectPossibleSwaps()[0]
drive.swipe(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
drive.tap("Exit")
drive.tap("Leave")
drive.waitFor(function() return state() == "SurrenderEndState" end, 10)
drive.finishBattle()
assert(controller() == nil and home() ~= nil, "the left battle's result leads home")

-- Left before a point is scored: level scores, yet a battle given up is a defeat.
drive.openBattle({ seed = SEED })
drive.waitFor(function() return drive.pressable("Exit") end, 30)
assert(info.UserInfo.Score == 0 and info.OpInfo.Score == 0, "nobody has scored yet")
drive.tap("Exit")
drive.tap("Leave")
drive.waitFor(function() return Native.engine.SceneObject.Find("ResultLoseView") ~= nil end, 30)
local lose = Native.engine.SceneObject.Find("ResultLoseView"):GetComponentOfType("UIResultLoseView")
assert(lose:ScriptTable().headline == "lose", "a battle given up at 0 to 0 reads as a defeat")
drive.wait(1)
drive.screenshot("robot_battle_given_up.png")
drive.waitFor(function() return drive.pressable("Ok") end, 10)
drive.tap("Ok")
drive.waitFor(function() return controller() == nil and home() ~= nil end, 30)

-- Leaving while the hammer smashes a special, and tapping the match-over banner away as
-- soon as it takes a tap: the special's blast goes on under the result screen, which has
-- dropped the battle's records by then, and scores for nobody.
drive.openBattle({ seed = SEED, perks = { 201, 202 } })
local function ownInput()
  return state() == "CheckInputState" and ownTurn() and controller().LevelPresenter._inputManager:IsInputAvailable()
end
local function specialCell()
  local cells = controller().LevelPresenter.GridPresenter.ExistingCells
  for i = 0, cells.Count - 1 do
    local item = cells[i].MatchItem
    if item and item.ItemType ~= Native.ItemType.NormalColor and Native.BasePerksView.IsClickableCell(cells[i]) then
      return cells[i]
    end
  end
end
local special
while not special do
  assert(state() ~= "SurrenderEndState" and state() ~= "BattleEndState", "a special came before the end")
  drive.waitFor(ownInput, 60)
  special = specialCell()
  if not special then
    local move = DetectUtil.DetectPossibleSwaps()[0]
    drive.swipe(move.MovedCell.X, move.MovedCell.Y, move.NativeCell.X, move.NativeCell.Y)
    drive.waitFor(function() return state() ~= "CheckInputState" end, 5)
  end
end
controller().PerksPresenter.UserPerks1:OnBtnClick()
drive.wait(0.5)
drive.tapCell(special.X, special.Y)
drive.tap("Exit")
drive.tap("Leave")
local TAPPED_AWAY = "Match Over --> Tap To Continue"
local tappedBefore = drive.logged(TAPPED_AWAY)
drive.waitFor(function()
  pcall(drive.tap, "Continue")
  return drive.logged(TAPPED_AWAY) > tappedBefore
end, 5)
drive.waitFor(function() return drive.pressable("Ok") end, 10)
drive.wait(2)
assert(info.UserInfo == nil, "the result screen dropped the battle's records")
drive.tap("Ok")
drive.waitFor(function() return controller() == nil and home() ~= nil end, 30)
