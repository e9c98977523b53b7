-- luacheck: globals drive (the scenario reads the battle through the driver)
-- The heroes in play: robot battles in which the player brings one hero and the
-- robot another. Once charged, the player's card is played and the skill changes the
-- board; then the robot's is charged and the robot plays its own. Pictures of each
-- skill at work, over the dimmed board, which is lit again once the skill is done. The
-- next pair's battle opens over the running one; the last battle is given up and its
-- result shows.
local SEED = 20261230
-- Pairs of heroes, one battle each: the player's, then the robot's.
local PAIRS = { { 101, 103 }, { 124, 125 }, { 126, 127 }, { 128, 103 }, { 129, 101 }, { 130, 131 } }
-- ZIN_USER_HERO and ZIN_ROBOT_HERO show one pair of any heroes instead.
local function heroFrom(name) return tonumber(os and os.getenv and os.getenv(name) or nil) end
if heroFrom("ZIN_USER_HERO") or heroFrom("ZIN_ROBOT_HERO") then
  PAIRS = { { heroFrom("ZIN_USER_HERO") or 101, heroFrom("ZIN_ROBOT_HERO") or 103 } }
end
-- Seconds into a skill when its picture shows it at work (3.2 for the others); LazerBeam's
-- two beams are both up 4.15 to 4.75 s in, after its target is picked at 2 s; Voltage's
-- marks light its items 1.2 to 2.2 s in; Missile's bomb drops 3 to 4 s in.
local SHOT_AT = { [108] = 2.0, [110] = 3.6, [124] = 3.9, [125] = 3.6, [129] = 4.4, [130] = 2.1, [131] = 3.5 }

drive.home()
drive.expectMissingBattleArt()
local net = Native.NetService.Instance()
local info = Native.BattleInfo
local controller = drive.battleController
local state = drive.battleState

--- A robot battle of the two heroes, from the seed; it opens over a running one.
local function startBattle(userHero, robotHero)
  drive.openBattle({ seed = SEED, hero = userHero, opponentHero = robotHero })
  local cards = controller().CardPresenter
  assert(cards.UserRole ~= nil, "the player's hero is in the battle")
  assert(cards.UserRole:GetCardId() == userHero, "the hero chosen is the one playing")
  assert(cards.OpRole ~= nil and cards.OpRole:GetCardId() == robotHero, "the robot brings its hero")
  assert(controller().LevelPresenter._elementMat ~= nil, "the items' shared material is taken from the board")
  return cards
end

--- Energy flights landed so far, on either side's turn.
local function energyDelivered()
  local stored = controller().LevelPresenter.BattleStoredData
  return stored.UserEnergyCount + stored.OtherEnergyCount
end
-- Seconds within which an energy flight lands: its scatter, drop and flight to the bar.
local ENERGY_FLIGHT_SECONDS = 2

--- Waits until the board's dark shadow has lifted: each skill fades it out as it ends.
local function boardLit()
  local shadow = controller().LevelPresenter._blackShadow:GetSceneObject()
  drive.waitFor(function() return not shadow:ActiveSelf() end, 3)
end

local SWIPING_HEROES = { [121] = true }

--- A hero that asks for a target gets the board's centre cell once its question is up;
--- one that asks for a swipe gets a swap that matches.
local function answer(role)
  drive.wait(2)
  if not role:GetIsCancelAvailable() then return end
  if SWIPING_HEROES[role:GetCardId()] then
    role:ExecAIInput()
    return
  end
  local cell = controller().LevelPresenter.GridPresenter:GetCell(3, 3)
  role:OnClickCell(cell.transform)
end

--- Charges a side and waits until its skill has run and the battle takes input again.
local function skill(side, role, picture, fire)
  side:SetEnergy(side.MaxEnergy)
  fire()
  drive.waitFor(function() return role:GetIsSkillActivating() end, 10)
  answer(role)
  drive.wait((SHOT_AT[role:GetCardId()] or 3.2) - 2)
  drive.screenshot(picture)
  drive.waitFor(function() return not role:GetIsSkillActivating() end, 60) -- the two-stage heroes take long
  drive.waitFor(function() return state() == "CheckInputState" or state():find("End") ~= nil end, 30)
  boardLit()
end

local cards
for _, pair in ipairs(PAIRS) do
  cards = startBattle(pair[1], pair[2])
  -- The player's turn first, or after the robot's first move.
  drive.waitFor(function() return state() == "CheckInputState" and net:IsSelfTurn() end, 60)
  skill(info.UserInfo, cards.UserRole, ("hero_%d.png"):format(pair[1]),
    function() controller().LevelPresenter:Card(info.UserInfo.UserId) end)
  assert(info.UserInfo:GetEnergy() == 0, "playing the card spends the charge")

  -- The robot plays its hero once charged, on its own turn.
  drive.waitFor(function() return not net:IsSelfTurn() end, 90)
  info.OpInfo:SetEnergy(info.OpInfo.MaxEnergy)
  drive.waitFor(function() return cards.OpRole:GetIsSkillActivating() end, 30)
  assert(info.OpInfo:GetEnergy() == 0, "playing the card spends the whole charge")
  local delivered = energyDelivered()
  drive.wait(SHOT_AT[pair[2]] or 3.2)
  drive.screenshot(("hero_%d.png"):format(pair[2]))
  drive.waitFor(function() return not cards.OpRole:GetIsSkillActivating() end, 60)
  -- The robot moves no more, so that what the skill's own matches earn (the moonlight's
  -- last one earns once energy is back on) is all the robot gains from here.
  controller().LevelPresenter.RobotDetect.RobotLevel = 0
  drive.waitFor(function() return state() == "CheckInputState" or state():find("End") ~= nil end, 30)
  boardLit()
  drive.wait(ENERGY_FLIGHT_SECONDS)
  assert(info.OpInfo:GetEnergy() == energyDelivered() - delivered,
    ("the robot holds what its flights brought: %d, %d flights"):format(info.OpInfo:GetEnergy(),
      energyDelivered() - delivered))
end

-- Given up: the battle ends and its result shows.
Native.SignalBus.OnSurrender()
local pressable = drive.pressable
drive.waitFor(function() return pressable("Ok") end, 30)
assert(not cards.UserRole:GetIsSkillActivating() and not cards.OpRole:GetIsSkillActivating(),
  "no skill outlives the battle")
