-- A settled board must offer a move, or it is reshuffled.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local DetectUtil = Native.Pelorin.Match3.Utilities.DetectUtil
local CheckMatchAvailableState = BaseState.extend()

function CheckMatchAvailableState:Enter()
  local swaps = DetectUtil.DetectPossibleSwaps()
  if swaps and swaps.Count > 0 then
    self:Send("Available")
  else
    self:Send("Unavailable")
  end
end

return CheckMatchAvailableState
