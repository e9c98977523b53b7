-- The level is built and filled; the colour queues follow, since the board's width
-- is known only once the level exists.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local GenerateBoardState = BaseState.extend()

function GenerateBoardState:Enter()
  local driver = self:Driver()
  driver:CreateLevel()
  driver:CreatePreCreatedColors()
  -- The perk buttons, then the perks' shared lists, drawn after the board's colours.
  local perks = self:Controller().PerksPresenter
  if perks then perks:CreatePerks() end
  BaseState.Raise("OnLevelInitComplete")
  self:Send("Next")
end

return GenerateBoardState
