-- The flight of what the last battle brought: the cups and coins won fly from mid-
-- screen to the bar's counters, which show the old totals until the flight lands. The
-- home page hands over its completion callback first; the compiled widget runs it when
-- nothing flies, and this script runs it once the flight is over, so the home page's
-- opening always completes.
local HomeUI = require("Game/Home/HomeUI")
local BattleGains = require("Game/Common/BattleGains")

local CrownFly = {}
CrownFly.__index = CrownFly

local BATTLE_SCENE = "Match3"

function CrownFly.new()
  return setmetatable({ listening = false }, CrownFly)
end

function CrownFly:View()
  return self.gameObject:GetComponentOfType("UIMainPageCrownFly")
end

--- The home page's completion callback, kept where the compiled widget runs it.
function CrownFly:OnComplete(onComplete)
  self:View()._onAnimationComplete = onComplete
end

--- What the battle just played changed, once: cups and coins (0, 0 otherwise). The
--- battle's own result is gone by now: its ending kept the gains.
local function battleGains()
  local crowns, coins = BattleGains.Take()
  if Native.HttpService.Instance().LastScene ~= BATTLE_SCENE then return 0, 0 end
  return crowns, coins
end

--- The bar shows the totals before the battle until the flight lands.
local function showOldTotals(crowns, coins)
  local home = Native.MainPageController.Instance()
  local bar = home and home.HomeUserView
  local login = Native.HttpService.Instance().LoginResult
  local team = login and login.team
  if not bar or not team then return end
  local view = { gameObject = bar:Owner() }
  if crowns > 0 then HomeUI.SetText(view, "Cups/Value", (team.g_cup or 0) - crowns) end
  if coins > 0 then HomeUI.SetText(view, "Coins/Value", (team.coin or 0) - coins) end
end

function CrownFly:Listen()
  if self.listening then return end
  self.listening = true
  local view = self:View()
  self.onSettingFlyCoin = function() view:SettingFlyCoin() end
  Native.add(Native.SignalBus, "OnSettingFlyCoin", self.onSettingFlyCoin)
end

function CrownFly:DoDestroy()
  if self.onSettingFlyCoin then Native.remove(Native.SignalBus, "OnSettingFlyCoin", self.onSettingFlyCoin) end
  self.onSettingFlyCoin = nil
end

function CrownFly:Init()
  self:Listen()
  local view = self:View()
  local crowns, coins = battleGains()
  view._fadeCrown, view._fadeCoin, view._fadePapa = crowns, coins, 0
  showOldTotals(crowns, coins)
  view:CrownChange(0)
end

--- The bar's coin icon, where coins land.
function CrownFly.GetCoinIconTransform()
  local home = Native.MainPageController.Instance()
  local bar = home and home.HomeUserView
  local icon = bar and HomeUI.Find({ gameObject = bar:Owner() }, "Coins/Icon")
  return icon and icon:GetTransform() or nil
end

--- A landed crown or coin leaves the screen.
function CrownFly.DesObj(_, flyCeown)
  if flyCeown then flyCeown:DestroyLater() end
end

--- The flight has landed: the counters take the new totals and the home page goes on.
function CrownFly:FinishFlyCrown()
  local bus = Native.SignalBus
  local login = Native.HttpService.Instance().LoginResult
  local team = login and login.team or {}
  if bus.OnMainPageFinishCrown then bus.OnMainPageFinishCrown() end
  if bus.OnCoinFromServer then bus.OnCoinFromServer(team.coin or 0) end
  if bus.OnCrownFromServer then bus.OnCrownFromServer(team.g_cup or 0) end
  local view = self:View()
  local callback = view._onAnimationComplete
  view._onAnimationComplete = nil
  if callback then callback() end
end

return CrownFly
