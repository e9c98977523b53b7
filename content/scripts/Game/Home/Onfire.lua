-- The on-fire counter of the home tab: the player's run of wins, one flame lit for
-- each win up to three. Its opening beat ends after a moment; the callback the home
-- page handed over then runs once, which the home page's opening join counts. A tap
-- explains the flames for a moment.
local HomeUI = require("Game/Home/HomeUI")

local Onfire = {}
Onfire.__index = Onfire

local ANIMATION_SECONDS = 0.6
local TIP_SECONDS = 2

function Onfire.new()
  return setmetatable({ onComplete = nil, wired = false }, Onfire)
end

local function wins()
  local login = Native.HttpService.Instance().LoginResult
  return login and login.currentWinCount or 0
end

function Onfire:View()
  return self.gameObject:GetComponentOfType("UIMainPageOnfireView")
end

--- Lights the flames for the current run.
function Onfire:SetFireState()
  local view = self:View()
  local count = view and view._OnfireCountView
  if count then count:SetFire(wins()) end
end

function Onfire:firefire()
  self:SetFireState()
end

--- A moment's explanation of the flames, on the widget's pop tip.
function Onfire:ShowFireText()
  local tip = self:View()._commonPopTip
  if not tip then return end
  local left = 3 - math.min(wins(), 3)
  local text = left == 0 and HomeUI.Text("home.onfire.tip.full")
    or string.gsub(HomeUI.Text("home.onfire.tip.more"), "{0}", tostring(left))
  tip:Show(text, nil, TIP_SECONDS)
end

function Onfire:Init()
  self:SetFireState()
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, "", function() self:ShowFireText() end)
  Native.add(Native.SignalBus, "OnCheckOnfire", function() self:SetFireState() end)
end

function Onfire:SetOnAnimationComplete(onComplete)
  self.onComplete = onComplete
  self:Init()
  Native.LurvikTools.Instance():DOLateExec(ANIMATION_SECONDS, function()
    local callback = self.onComplete
    self.onComplete = nil
    if callback then callback() end
  end)
end

return Onfire
