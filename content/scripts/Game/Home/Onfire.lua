-- The on-fire counter of the home tab: the player's run of wins, one flame lit for
-- each win up to three; the big flame burns while the player is on fire (three wins
-- in a row, or a timed fire from the shop), whose time left counts down under it. The
-- first home page after a run catches fire plays the on-fire animation; the opening
-- beat ends with it, or after a moment, and the callback the home page handed over
-- then runs once, which the home page's opening join counts. A tap explains the flames
-- for a moment.
local HomeUI = require("Game/Home/HomeUI")

local Onfire = {}
Onfire.__index = Onfire

local ANIMATION_SECONDS = 0.6
local TIP_SECONDS = 2
local FIRE_WINS = 3
-- The run of wins the last home page showed, so that catching fire is played once.
local SEEN_KEY = "beforOnfire"

function Onfire.new()
  return setmetatable({ onComplete = nil, wired = false }, Onfire)
end

local function wins()
  local login = Native.HttpService.Instance().LoginResult
  return login and login.currentWinCount or 0
end

--- Milliseconds a timed fire still burns; 0 without one.
local function fireLeft()
  local info = Native.HttpService.Instance().InitInfo
  local ends = info and info.fireTime or 0
  return math.max(ends - Native.LurvikTools.Instance():GetTimeStamp(false), 0)
end

function Onfire:View()
  return self.gameObject:GetComponentOfType("UIMainPageOnfireView")
end

--- The timed fire's time left, once a second until it has burnt out.
function Onfire:ShowTime()
  local view = self:View()
  if view._onFireTimeDown then view._onFireTimeDown:Kill(false) end
  view._onFireTimeDown = nil
  local label = view._uIOnfireTimeText
  local running = fireLeft() > 0
  HomeUI.Show(self, "Time", running)
  if not label or not running then return end
  local format = Native.UIMainProtectCardView.FormatRemaining
  label:SetText(format(fireLeft()))
  view._onFireTimeDown = Native.LurvikTools.Instance():DOLoopExec(1, self.gameObject, function()
    local left = fireLeft()
    label:SetText(format(left))
    if left <= 0 then self:SetFireState() end
  end, false)
end

--- Lights the flames for the current run and the big flame while on fire.
function Onfire:SetFireState()
  local view = self:View()
  local count = view and view._OnfireCountView
  if count then count:SetFire(wins()) end
  HomeUI.Show(self, "Flame", wins() >= FIRE_WINS or fireLeft() > 0)
  self:ShowTime()
end

--- Plays the on-fire animation when the run has caught fire since the last home page
--- (true), `onEnd` running when it is over; false when there is nothing to play.
function Onfire:firefire(onEnd)
  self:SetFireState()
  local prefs = Native.engine.Preferences
  local seen = prefs.GetInt(SEEN_KEY, 0)
  local now = wins()
  prefs.SetInt(SEEN_KEY, now)
  prefs.Save()
  local anim = self:View().uIMainPageOnfireAnim
  if not anim or now < FIRE_WINS or seen >= FIRE_WINS then return false end
  anim:SetOnAnimationComplete(function()
    if onEnd then onEnd() end
  end)
  anim:ShowWinCount(now)
  anim:playonfireAnim()
  return true
end

--- A moment's explanation of the flames, on the widget's pop tip.
function Onfire:ShowFireText()
  local tip = self:View()._commonPopTip
  if not tip then return end
  local left = FIRE_WINS - math.min(wins(), FIRE_WINS)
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
  local function finish()
    local callback = self.onComplete
    self.onComplete = nil
    if callback then callback() end
  end
  if not self:firefire(finish) then Native.LurvikTools.Instance():DOLateExec(ANIMATION_SECONDS, finish) end
end

return Onfire
