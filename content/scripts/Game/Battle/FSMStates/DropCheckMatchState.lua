-- After a drop: the board is checked for matches the fall made.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local DetectUtil = Native.Pelorin.Match3.Utilities.DetectUtil
local DropCheckMatchState = BaseState.extend()

function DropCheckMatchState:Enter()
  local combos = DetectUtil.CheckMatch()
  -- A check without an answer (a board that is going) matched nothing.
  if combos and combos.Count > 0 then
    self:Driver().MatchCombos = combos
    self:Send("Match")
  else
    self:Send("Unmatch")
  end
end

return DropCheckMatchState
