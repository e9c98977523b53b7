-- The swap matched nothing: its items go back and the mover tries again. A hero
-- step parked for the board's next settling takes the move instead: it decides
-- itself whether the items go back.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local NoneMatchedState = BaseState.extend()

function NoneMatchedState:Enter()
  local driver = self:Driver()
  if driver.IsExChange and Native.SignalBus.OnContinueSkill then
    -- The hero's own change matched nothing: no swap to keep or undo.
    self:Send("ContinueSkill")
    return
  end
  if driver.IsFreelyMove then
    -- The free-move mode keeps a swap that matched nothing; the board drops as usual.
    self:Cells():ResetMovedCells()
    self:Send("Exchange")
    return
  end
  if Native.SignalBus.OnContinueSkill then
    self:Send("ContinueSkill")
    return
  end
  self:Cells():RecoverSwapCells() -- raises "Next" once the items are back
end

return NoneMatchedState
