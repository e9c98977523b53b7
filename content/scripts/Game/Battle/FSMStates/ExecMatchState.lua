-- The match explodes with the chain of specials it sets off; the shapes' specials
-- are made on their emptied cells.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local MatchPlan = require("Game/Battle/FSMStates/MatchPlan")
local ModeMultipliers = require("Game/Battle/FSMStates/ModeMultipliers")
local ModeRules = require("Game/Battle/FSMStates/ModeRules")
local ExecMatchState = BaseState.extend()

function ExecMatchState:Enter()
  local driver = self:Driver()
  local cells = MatchPlan.cells or {}
  MatchPlan.cells = nil
  if #cells == 0 then
    self:Send("Next")
    return
  end
  ModeMultipliers.NoteMatches(driver.MatchCombos)
  ModeRules.Widen(self, cells, function(all)
    self:Cells():ExplodeCells(all, function()
      MatchPlan.MakeSpecials(driver)
      self:Send("Next")
    end, true)
  end)
end

return ExecMatchState
