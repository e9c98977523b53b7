-- The battle begins: the driver, its effects, the HUD and the perk buttons set up.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local BattleFlow = require("Game/Battle/BattleFlow")
local BattleManager = require("Game/Battle/BattleManager")
local RobotPerks = require("Game/Perks/RobotPerks")
local TutorialFlow = require("Game/Tutorial/TutorialFlow")
local InitState = BaseState.extend()

--- The home page is gone with its scene: its resources go too (without the full sweep,
--- which would stall the battle's start), and the way back loads them again.
local function releaseHomePage()
  local loader = Native.ConfigResourceLoader.Instance()
  if loader:IsPageInit() and not loader:IsPageReleasing() then loader:UnloadMainPageResource() end
end

function InitState:Enter()
  releaseHomePage()
  BattleManager.GetInstance():Reset()
  -- A training battle sets both players, the trainer and the board's seed up first.
  if TutorialFlow.IsRunning() then BaseState.Raise("OnSingleAIOpponentSet") end
  RobotPerks.Reset()
  local driver = self:Driver()
  driver:Init()
  if driver.FXPresenter then driver.FXPresenter:PreCreateFX() end
  -- The heroes exist before the HUD, whose panels show their figures.
  local cards = self:Controller().CardPresenter
  if cards then
    cards:Init()
    cards:CreateRoles()
  end
  local hud = self:Hud()
  if hud then
    hud:Init()
    if hud._matchOver then hud._matchOver:Init() end
    hud:CreateRoleViews()
    hud:SetExpressionBtnPos()
    hud:SetBattleRoundCount(BattleFlow.TotalRounds())
  end
  local perks = self:Controller().PerksPresenter
  if perks then perks:Init() end
  self:Send("Next")
end

return InitState
