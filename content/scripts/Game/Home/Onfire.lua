-- The on-fire counter of the home tab: the flames of the player's winning streak. Its
-- opening animation ends after a short beat; the callback the home page handed over
-- then runs once, which the home page's opening join counts.
local Onfire = {}
Onfire.__index = Onfire

local ANIMATION_SECONDS = 0.6

function Onfire.new()
  return setmetatable({ onComplete = nil }, Onfire)
end

function Onfire:SetOnAnimationComplete(onComplete)
  self.onComplete = onComplete
  Native.LurvikTools.Instance():DOLateExec(ANIMATION_SECONDS, function()
    local callback = self.onComplete
    self.onComplete = nil
    if callback then callback() end
  end)
end

return Onfire
