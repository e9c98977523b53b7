-- luacheck: globals drive (the scenario plays the battle through the driver)
-- The disconnection count in a battle against the robot, where the game sent to the
-- background counts as time away: the own panel comes up with the drop, counts the
-- allowance down as MM:SS, holds the turn clock and the player's input, and goes with
-- the return, which gives the input back on the own turn. The opponent's panel is
-- shown as the driver shows it. A drop that outlasts what is left of the allowance ends
-- the battle. Pictures of both panels in both languages, and of a last-seconds digit.
local SEED = 20261230

drive.home()
drive.expectMissingBattleArt()
local net = Native.NetService.Instance()
local controller = drive.openBattle({ seed = SEED })
local state = drive.battleState
local driver = controller.LevelPresenter
local hud = controller.UIBattlePresenter
local panel = hud._timeoutCountView
assert(panel ~= nil, "the battle HUD has its disconnection count")
local watch = Native.BattleOfflinePresenter.Instance()
local localization = Native.engine.Localization.Shared()

local function ownInput()
  return state() == "CheckInputState" and net:IsSelfTurn() and driver._inputManager:IsInputAvailable()
end
local function shown() return panel:Owner():ActiveInHierarchy() end
local function showing(index) return panel._timeBg[index]:ActiveSelf() end
local function texts() return panel._tipText:Text(), panel._tipsTextState:Text() end

drive.waitFor(ownInput, 60)
drive.wait(1) -- the turn's clock has begun
assert(ownInput() and not shown(), "no count while the link is there")

-- The own drop: the panel comes, the clock and the input stop.
watch:AppPause(true)
drive.wait(0.2)
assert(shown() and showing(0) and not showing(1), "the own panel shows its own background")
assert(driver.IsUserTimeoutCountdown, "the driver knows the own count runs")
assert(not driver._inputManager:IsInputAvailable(), "no board input while away")
local clock = hud:GetRoundTimeLeft()
drive.wait(2.5)
assert(hud:GetRoundTimeLeft() == clock, "the turn clock waits while the player is away")
assert(net.UserTimeoutCount == 43, "the count shows what is left: " .. net.UserTimeoutCount)
local upper, lower = texts()
assert(upper == "Reconnecting..." and lower == "If the time runs out, you lose", upper .. " / " .. lower)
drive.screenshot("battle_offline_own_en.png")

-- The return: the panel goes, the clock runs on and the player may move again.
watch:AppPause(false)
drive.wait(0.2)
assert(not shown() and not driver.IsUserTimeoutCountdown, "the return closes the own count")
assert(ownInput(), "the own turn's input is given back")
clock = hud:GetRoundTimeLeft()
drive.wait(1)
assert(hud:GetRoundTimeLeft() < clock, "the turn clock runs again")
assert(watch._totalUserDiscDuration > 2.5, "the time away is counted")

-- The same in the other language.
localization:SelectLocale("zh-CN")
watch:AppPause(true)
drive.wait(0.3)
upper, lower = texts()
assert(upper == "正在重新连接..." and lower == "倒计时结束你将失败", upper .. " / " .. lower)
drive.screenshot("battle_offline_own_zh.png")
watch:AppPause(false)
drive.wait(0.2)

-- The opponent's panel, as the driver shows it when the server reports the other side gone.
driver:ShowOpTimeoutCountdown(30)
drive.wait(0.3)
assert(shown() and showing(1) and not showing(0), "the opponent's panel shows the other background")
upper, lower = texts()
assert(upper == "等待对手重新连接" and lower == "倒计时结束你将获胜", upper .. " / " .. lower)
drive.screenshot("battle_offline_opponent_zh.png")
localization:SelectLocale("en")
driver:ShowOpTimeoutCountdown(75)
drive.wait(0.3)
upper, lower = texts()
assert(upper == "Waiting for your opponent to reconnect" and lower == "If the time runs out, you win", upper)
drive.screenshot("battle_offline_opponent_en.png")
driver:StopOpTimeoutCountdown()
drive.wait(0.2)
assert(not shown() and not driver.IsOpTimeoutCountdown, "the opponent's return closes its count")
assert(ownInput(), "and the own turn goes on")

-- A last-seconds digit of the turn clock.
hud:SetCountdown(3.05)
drive.waitFor(function() return Native.engine.SceneObject.Find("FX_TimeCount(Clone)") ~= nil
  or Native.engine.SceneObject.Find("FX_TimeCount") ~= nil end, 2)
drive.wait(0.3)
drive.screenshot("battle_offline_last_seconds.png")

-- Away past what is left of the allowance: the count runs out and the battle ends.
drive.waitFor(ownInput, 60)
watch._offlineThreshold = watch._totalUserDiscDuration + 2
watch:AppPause(true)
drive.waitFor(function() return state() == "SurrenderEndState" or state() == "BattleEndState" end, 20)
assert(Native.BattleInfo.EndInfo ~= nil, "the battle was settled with the server")
drive.screenshot("battle_offline_ran_out.png")
-- Coming back after the battle was settled settles nothing again.
watch:AppPause(false)
drive.finishBattle()
assert(drive.battleController() == nil, "the battle's result leads home")
