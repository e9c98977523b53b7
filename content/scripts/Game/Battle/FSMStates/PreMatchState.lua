-- Before a match explodes: the cells it takes, with those a hero skill left to go
-- with it, and the specials its shapes make.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local MatchPlan = require("Game/Battle/FSMStates/MatchPlan")
local PreMatchState = BaseState.extend()

function PreMatchState:Enter()
  local driver = self:Driver()
  MatchPlan.Prepare(driver, self:Cells())
  self:Send("Next")
end

return PreMatchState
