-- luacheck: ignore 122 (the scenario fills the battle records and hub slots the flow would)
-- The battle HUD around the board on a fixed seed: both panels, the turn clock and
-- the round board, the turn banner sliding in, points collecting in the score
-- bubble, expressions sent and received, the match-over delay and the result screen. Pictures of each stage.
local Controllers = Native.Pelorin.Match3.Controllers
local BattleInfo = Native.BattleInfo
local SignalBus = Native.SignalBus


assert(Controllers.BattleScene.Open(20261228), "the battle scene opens")
local function controller() return Controllers.Match3Controller.Instance() end
drive.waitFor(function()
  local c = controller()
  local cells = c and c.LevelPresenter and c.LevelPresenter.CellPresenter
  return cells ~= nil and cells.CellRoutes.Count > 0 and not cells:IsDropping()
end, 20)
local loading = Native.engine.SceneObject.Find("UIRoot")
if loading then loading:SetActive(false) end

-- The records a started robot battle holds.
local function player(id, name, step)
  local data = Native.PlayerData()
  data.UserId = id
  data.NickName = name
  data.Step = step
  data.MaxEnergy = 10
  return data
end
BattleInfo.UserInfo = player("me", "Alice", 3)
BattleInfo.OpInfo = player("robot", "Robo Rex", 3)
local start = Native.WInitBattleInfoResult()
start.rounds = 4
start.time = 20
start.step = 3
BattleInfo.InitInfo = start
local turn = Native.BattleGenInfo()
turn.SidePlayer = "me"
turn.Round = 1
BattleInfo.GenInfo = turn

-- The configuration tables the login would have loaded (the expression chooser's rows).
local tablesLoaded = false
Native.ConfigResourceLoader.Instance():LoadResource(function() tablesLoaded = true end)
drive.waitFor(function() return tablesLoaded end, 10)

local hud = controller().UIBattlePresenter
assert(hud ~= nil, "the battle scene has its HUD")
hud:Init()
hud:SetExpressionBtnPos()
hud:SetBattleRoundCount(4)
hud:ShowBattleRound()
hud:BrightenRolesBySide()
hud:ShowUserCountdown()
drive.wait(1.5)
drive.screenshot("battle_hud_turn.png")

hud:ShowUserRoundTip(1, 1, 4, nil)
drive.wait(0.5)
drive.screenshot("battle_hud_banner.png")
local hidden = false
hud:EndRoundTip(function() hidden = true end)
drive.waitFor(function() return hidden end, 3)

-- Both turn banners are pictures in each language, and the lettered stand-in stays hidden.
local tip = hud._roundTipView
local localization = Native.engine.Localization.Shared()
for _, language in ipairs({ "en", "zh-CN" }) do
  localization:SelectLocale(language)
  tip:Init() -- the banner takes its pictures when it is set up
  for _, side in ipairs({ { user = true, name = "yours" }, { user = false, name = "opponent" } }) do
    if side.user then hud:ShowUserRoundTip(2, 1, 4, nil) else hud:ShowOpRoundTip(2, 1, 4, nil) end
    drive.wait(0.5)
    local where = side.name .. " banner in " .. language
    assert(tip._turnImg.sprite ~= nil, "a picture on the " .. where)
    assert(tip._turnImg:Owner():ActiveInHierarchy(), "the picture shows on the " .. where)
    assert(not tip._turnText:Owner():ActiveInHierarchy(), "no stand-in label on the " .. where)
    drive.screenshot("battle_hud_banner_" .. side.name .. "_" .. language .. ".png")
    hidden = false
    hud:EndRoundTip(function() hidden = true end)
    drive.waitFor(function() return hidden end, 3)
  end
end
assert(drive.logged("LocalizedSprite Load Failed") == 0, "every localised battle picture is in the content")
localization:SelectLocale("en")
tip:Init()

SignalBus.OnAddScore(true, 120)
SignalBus.OnAddScore(true, 45)
drive.wait(0.4)
drive.screenshot("battle_hud_score.png")
BattleInfo.UserInfo:SetScore(165)
hud:CheckApplyScore()
drive.wait(1.5)

-- Expressions: the chooser by the own hero, one sent, one phrase received.
drive.tap("ChooseButton")
drive.wait(0.3)
drive.screenshot("battle_hud_expressions.png")
drive.tap("ImageItem")
Native.NetService.Instance().OnExpression(902)
drive.wait(0.5)
drive.screenshot("battle_hud_expression_sent.png")
local shown = Native.engine.SceneObject.Find("SelfImage")
assert(shown ~= nil and shown:ActiveInHierarchy(), "the chosen expression shows above the own hero")
drive.wait(2)
assert(not shown:ActiveInHierarchy(), "an expression's bubble closes after two seconds")

-- The match-over banner shows any two heroes' card pictures, also of heroes this battle
-- did not load.
local banner = hud._matchOver
banner:Init() -- as the battle flow does when it ends, with its headline
Native.UIParts.SetText(banner:GetSceneObject(), "Banner/Headline", "VICTORY")
banner:ShowMatchOverTip(118, 0, 131, 0, true)
drive.waitFor(function()
  local own, rival = banner._selfCardIcon_1.sprite, banner._optCardIcon_1.sprite
  return own ~= nil and own:Name():find("card_118") ~= nil and rival ~= nil and rival:Name():find("card_131") ~= nil
end, 5)
drive.wait(1)
drive.screenshot("battle_hud_match_over.png")
banner:Close()

BattleInfo.OpInfo:SetScore(90)
BattleInfo.UserInfo.IsWin = true
local home = 0
SignalBus.OnResult = function() home = home + 1 end
hud:ShowMatchOverAni()
drive.wait(controller().BattleConfig.OverAni + 0.6)
drive.screenshot("battle_hud_result.png")
assert(home == 0, "the result waits for its button")
drive.tap("Ok")
assert(home == 1, "the result's button leads home")
