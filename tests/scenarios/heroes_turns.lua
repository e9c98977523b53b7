-- luacheck: globals drive (the scenario reads the battle through the driver)
-- A hero that stays for its turn: the robot brings the bomberman, whose weapon stays
-- on the board while the robot moves, making specials, and leaves when the turn ends.
-- The player's own card is played first; pictures of both skills at work; the battle
-- is then given up, with no skill left running.
local USER_HERO = 101
local ROBOT_HERO = tonumber(os and os.getenv and os.getenv("ZIN_ROBOT_HERO") or nil) or 112
local SEED = 20261230

drive.home()
drive.expectMissingBattleArt()
local net = Native.NetService.Instance()
local controller = drive.battleController
local state = drive.battleState
drive.openBattle({ seed = SEED, hero = USER_HERO, opponentHero = ROBOT_HERO })

local cards = controller().CardPresenter
assert(cards.UserRole ~= nil, "the player's hero is in the battle")
assert(cards.UserRole:GetCardId() == USER_HERO, "the hero chosen is the one playing")
assert(cards.OpRole ~= nil and cards.OpRole:GetCardId() == ROBOT_HERO, "the robot brings its hero")
local info = Native.BattleInfo

--- Charges a side and waits until its skill has run and the battle takes input again.
local function skill(side, role, picture, fire)
  side:SetEnergy(side.MaxEnergy)
  fire()
  drive.waitFor(function() return role:GetIsSkillActivating() end, 10)
  drive.wait(3.2)
  drive.screenshot(picture)
  drive.waitFor(function() return not role:GetIsSkillActivating() end, 30)
  drive.waitFor(function() return state() == "CheckInputState" or state():find("End") ~= nil end, 30)
end

-- The player's turn first, or after the robot's first move.
drive.waitFor(function() return state() == "CheckInputState" and net:IsSelfTurn() end, 60)
local scoreBefore = info.UserInfo.Score
skill(info.UserInfo, cards.UserRole, "hero_turns_user.png",
  function() controller().LevelPresenter:Card(info.UserInfo.UserId) end)
assert(info.UserInfo:GetEnergy() == 0, "playing the card spends the charge")
assert(info.UserInfo.Score > scoreBefore, "the player's skill scored on the board")

-- The robot plays its hero once charged, on its own turn.
drive.waitFor(function() return not net:IsSelfTurn() end, 90)
info.OpInfo:SetEnergy(info.OpInfo.MaxEnergy)
drive.waitFor(function() return cards.OpRole:GetIsSkillActivating() end, 30)
drive.wait(3.2)
drive.screenshot(("hero_" .. ROBOT_HERO .. ".png"))
drive.waitFor(function() return not cards.OpRole:GetIsSkillActivating() end, 30)
assert(info.OpInfo:GetEnergy() == 0, "the robot spent its charge")

-- Given up: the battle ends and its result shows.
Native.SignalBus.OnSurrender()
local pressable = drive.pressable
drive.waitFor(function() return pressable("Ok") end, 30)
assert(not cards.UserRole:GetIsSkillActivating() and not cards.OpRole:GetIsSkillActivating(),
  "no skill outlives the battle")
