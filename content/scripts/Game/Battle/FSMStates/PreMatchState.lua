-- Before a match explodes: the cells it takes, with those a hero skill left to go
-- with it, and the specials its shapes make. In a training battle the player's first
-- match and first special match stop here for their tips, whose end goes on.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local BattleManager = require("Game/Battle/BattleManager")
local MatchPlan = require("Game/Battle/FSMStates/MatchPlan")
local PreMatchState = BaseState.extend()

local Match3Util = Native.Pelorin.Match3.Utilities.Match3Util
local ItemType = Native.Pelorin.Match3.Types.ItemType

--- The first combo that makes a special item, and the first combo of all.
local function combos(driver)
  local list = driver.MatchCombos
  local first, special = nil, nil
  for i = 0, list.Count - 1 do
    local combo = list[i]
    first = first or combo
    if not special and Match3Util.GetMatchItemType(combo.MatchType) ~= ItemType.None then special = combo end
  end
  return first, special
end

--- Raises the tip a training battle's match calls for; true when one was raised.
function PreMatchState:Tip()
  if not self:Net():IsTutorial() or not self:Net():IsSelfTurn() then return false end
  local manager = BattleManager.GetInstance()
  local first, special = combos(self:Driver())
  -- The hub's first-match slots take the match record, which only the compiled side passes.
  local Tutorial = Native.TutorialPresenter
  if special and not manager.specialTipShown then
    manager.specialTipShown = true
    return Tutorial.RaiseOn1stMatchSpecial(special)
  end
  if first and not special and not manager.matchTipShown then
    manager.matchTipShown = true
    return Tutorial.RaiseOn1stMatch3(first)
  end
  return false
end

function PreMatchState:Enter()
  local driver = self:Driver()
  if self:Tip() then
    MatchPlan.Prepare(driver, self:Cells())
    return
  end
  MatchPlan.Prepare(driver, self:Cells())
  self:Send("Next")
end

return PreMatchState
