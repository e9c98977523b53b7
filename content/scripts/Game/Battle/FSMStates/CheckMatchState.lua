-- A swap was made: input goes off, the clock pauses, the items change places and
-- the board is checked. A swap that matches counts as a move.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local DetectUtil = Native.Pelorin.Match3.Utilities.DetectUtil
local CheckMatchState = BaseState.extend()

function CheckMatchState:Enter()
  self:Controller():StopCheckInput()
  BaseState.Raise("OnPauseTime")
  local driver = self:Driver()
  if driver.IsStraightCheckMatch then
    driver.IsStraightCheckMatch = false
    self:Detect(false)
    return
  end
  self:Cells():SwapCells(
    function() self:Send("Unavailable") end,
    function() self:Detect(true) end,
    function() self:Send("MergeSpecial") end)
end

function CheckMatchState:Detect(bySwap)
  local combos = DetectUtil.CheckMatch()
  if combos.Count == 0 then
    self:Send("Unmatch")
    return
  end
  local driver = self:Driver()
  driver.MatchCombos = combos
  if bySwap then
    driver.SwapMatchCombos:Clear()
    for i = 0, combos.Count - 1 do driver.SwapMatchCombos:Add(combos[i]) end
    BaseState.Raise("OnSwipeSuccess")
    if not self:Hud() then
      local mover = self:Net():IsSelfTurn() and Native.BattleInfo.UserInfo or Native.BattleInfo.OpInfo
      mover.Step = mover.Step - 1
    end
  end
  self:Send("Match")
end

return CheckMatchState
