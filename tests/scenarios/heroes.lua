-- luacheck: globals drive (the scenario reads the battle through the driver)
-- The heroes in play: a robot battle in which the player brings one hero and the
-- robot another. Once charged, the player's card is played and the skill changes the
-- board; then the robot's is charged and the robot plays its own. Pictures of each
-- skill at work; the battle is then given up and its result shows. Any hero may be
-- shown: ZIN_USER_HERO and ZIN_ROBOT_HERO name the two (the duck and the balloon else).
local function heroFrom(name, default)
  return tonumber(os and os.getenv and os.getenv(name) or nil) or default
end
local USER_HERO, ROBOT_HERO = heroFrom("ZIN_USER_HERO", 101), heroFrom("ZIN_ROBOT_HERO", 103)
local SEED = 20261230

drive.waitFor(function()
  for _, name in ipairs(drive.buttons()) do
    if name == "AgreeButton" then return true end
  end
  return package.loaded["Game/Login"] ~= nil
end, 5)
for _, name in ipairs(drive.buttons()) do
  if name == "AgreeButton" then drive.tap("AgreeButton") end
end
local function home() return Native.MainPageController.Instance() end
drive.waitFor(function()
  local controller = home()
  return controller ~= nil and controller:IsInitFinish()
end, 20)
for _, missing in ipairs({ "Atlas-BattleUI_1", "Atlas-BattleUI_2", "Atlas-BattleUI_3", "Loc-Battle_Atlas",
  "GetCountryFlagSprite" }) do
  drive.expectError(missing)
end

local net = Native.NetService.Instance()
local started = false
local signup = Native.SBattleSignupParam()
signup.cardId = 101 -- the account's own hero signs up; the record then names the one shown
Native.HttpService.Instance():RequestLocalBattleInitInfo(signup, function(info)
  info.random = SEED
  info.selfCardId = USER_HERO
  info.cardId = ROBOT_HERO
  net.PlayType = Native.PlayType.LocalAI
  net:InitLocalBattleInfo(info)
  started = Native.BattleScene.StartBattle()
end, function(code) error("the robot battle's start record failed: " .. tostring(code)) end, 0)
drive.waitFor(function() return started end, 10)

local function controller() return Native.Match3Controller.Instance() end
local function state()
  local c = controller()
  return c and c.FsmOwner and c.FsmOwner:CurrentStateName(true) or ""
end
drive.waitFor(function() return state() == "CheckInputState" end, 20)
local loading = Native.engine.SceneObject.Find("UIRoot")
if loading then loading:SetActive(false) end

local cards = controller().CardPresenter
assert(cards.UserRole ~= nil, "the player's hero is in the battle")
assert(cards.UserRole:GetCardId() == USER_HERO, "the hero chosen is the one playing")
assert(cards.OpRole ~= nil and cards.OpRole:GetCardId() == ROBOT_HERO, "the robot brings its hero")
local info = Native.BattleInfo

--- Charges a side and waits until its skill has run and the battle takes input again.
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

local function skill(side, role, picture, fire)
  side:SetEnergy(side.MaxEnergy)
  fire()
  drive.waitFor(function() return role:GetIsSkillActivating() end, 10)
  answer(role)
  drive.wait(1.2)
  drive.screenshot(picture)
  drive.waitFor(function() return not role:GetIsSkillActivating() end, 60) -- the two-stage heroes take long
  drive.waitFor(function() return state() == "CheckInputState" or state():find("End") ~= nil end, 30)
end

-- The player's turn first, or after the robot's first move.
drive.waitFor(function() return state() == "CheckInputState" and net:IsSelfTurn() end, 60)
local scoreBefore = info.UserInfo.Score
skill(info.UserInfo, cards.UserRole, "hero_user_skill.png",
  function() controller().LevelPresenter:Card(info.UserInfo.UserId) end)
assert(info.UserInfo:GetEnergy() == 0, "playing the card spends the charge")
assert(info.UserInfo.Score > scoreBefore, "the player's skill scored on the board")

-- The robot plays its hero once charged, on its own turn.
drive.waitFor(function() return not net:IsSelfTurn() end, 90)
info.OpInfo:SetEnergy(info.OpInfo.MaxEnergy)
drive.waitFor(function() return cards.OpRole:GetIsSkillActivating() end, 30)
drive.wait(3.2)
drive.screenshot("hero_robot_skill.png")
drive.waitFor(function() return not cards.OpRole:GetIsSkillActivating() end, 60)
assert(info.OpInfo:GetEnergy() == 0, "the robot spent its charge")

-- Given up: the battle ends and its result shows.
Native.SignalBus.OnSurrender()
local function pressable(name)
  for _, button in ipairs(drive.buttons()) do
    if button == name then return true end
  end
  return false
end
drive.waitFor(function() return pressable("Ok") end, 30)
assert(not cards.UserRole:GetIsSkillActivating() and not cards.OpRole:GetIsSkillActivating(),
  "no skill outlives the battle")
