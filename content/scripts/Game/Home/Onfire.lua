-- The on-fire counter of the home tab: the player's winning streak. Its opening
-- animation ends after a short beat; the callback the home page handed over then
-- runs once, which the home page's opening join counts.
local HomeUI = require("Game/Home/HomeUI")

local Onfire = {}
Onfire.__index = Onfire

local ANIMATION_SECONDS = 0.6

function Onfire.new()
  return setmetatable({ onComplete = nil }, Onfire)
end

function Onfire:Show()
  local login = Native.HttpService.Instance().LoginResult
  local wins = login and login.currentWinCount or 0
  HomeUI.SetText(self, "Value", wins > 0 and ("On fire x" .. wins) or "No streak yet")
end

function Onfire:SetOnAnimationComplete(onComplete)
  self.onComplete = onComplete
  self:Show()
  Native.LurvikTools.Instance():DOLateExec(ANIMATION_SECONDS, function()
    local callback = self.onComplete
    self.onComplete = nil
    if callback then callback() end
  end)
end

return Onfire
