-- A swap was made: input goes off, the clock pauses, the items change places and
-- the board is checked. A swap that matches counts as a move. A hero that changed
-- the board asks for the check alone, without a swap.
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

--- A double-score perk armed for this move takes it: the matches holding a moved cell
--- score their items twice.
function CheckMatchState:DoubleScore(combos)
  local consume = Native.SignalBus.OnDoubleScore
  if not consume then return end
  consume()
  local cells = self:Cells()
  local moved = { cells:GetMovedCell0(), cells:GetMovedCell1() }
  for i = 0, combos.Count - 1 do
    local comboCells = combos[i].ComboCells
    local holdsMoved = false
    for j = 0, comboCells.Count - 1 do
      if comboCells[j] == moved[1] or comboCells[j] == moved[2] then holdsMoved = true end
    end
    if holdsMoved then
      for j = 0, comboCells.Count - 1 do
        local item = comboCells[j].MatchItem
        if item then item.Multiple = item.Multiple * 2 end
      end
    end
  end
end

function CheckMatchState:Detect(bySwap)
  local combos = DetectUtil.CheckMatch()
  -- No answer when the board went from under the swap (the player left the battle while
  -- the items were changing places): nothing matched, and the flow goes its way.
  if not combos or combos.Count == 0 then
    -- A check without a swap has nothing to swap back: the board has settled. After a
    -- hero's own change, the step it parked hears it as a move that matched nothing.
    local heroChanged = not bySwap and self:Driver().IsExChange and Native.SignalBus.OnContinueSkill
    self:Send((bySwap or heroChanged) and "Unmatch" or "Settled")
    return
  end
  local driver = self:Driver()
  driver.MatchCombos = combos
  if bySwap then
    driver.SwapMatchCombos:Clear()
    for i = 0, combos.Count - 1 do driver.SwapMatchCombos:Add(combos[i]) end
    self:DoubleScore(combos)
    BaseState.Raise("OnSwipeSuccess")
    if not self:Hud() then
      local mover = self:Net():IsSelfTurn() and Native.BattleInfo.UserInfo or Native.BattleInfo.OpInfo
      mover.Step = mover.Step - 1
    end
    -- A hero holding boxes on the board fires those the match touches first; an
    -- answer after the state was left (the battle ended meanwhile) is dropped.
    self.waitingForSkill = true
    driver:HandSwapMatchesToSkill(function()
      if not self.waitingForSkill then return end
      self.waitingForSkill = false
      self:Send("Match")
    end)
    return
  end
  self:Send("Match")
end

function CheckMatchState:Leave()
  self.waitingForSkill = false
end

return CheckMatchState
