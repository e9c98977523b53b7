-- The flight of crowns, coins and ladder points after a battle. The home page hands
-- over its completion callback, then starts the widget; once the flight is over the
-- callback runs exactly once, so the home page's opening can finish.
local CrownFly = {}
CrownFly.__index = CrownFly

local FLIGHT_SECONDS = 0.8

function CrownFly.new()
  return setmetatable({ onComplete = nil, flying = {} }, CrownFly)
end

function CrownFly:OnComplete(onComplete)
  self.onComplete = onComplete
end

function CrownFly:Init()
  Native.LurvikTools.Instance():DOLateExec(FLIGHT_SECONDS, function() self:FinishFlyCrown() end)
end

--- A landed crown or coin leaves the screen.
function CrownFly.DesObj(_, flyCeown)
  if flyCeown then flyCeown:DestroyLater() end
end

function CrownFly:FinishFlyCrown()
  local callback = self.onComplete
  self.onComplete = nil
  if callback then callback() end
end

return CrownFly
