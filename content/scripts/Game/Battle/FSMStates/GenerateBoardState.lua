-- The level is built and filled, the overlays laid over it; the colour queues follow,
-- since the board's width is known only once the level exists.
local BaseState = require("Game/Battle/FSMStates/BaseState")
local GenerateBoardState = BaseState.extend()

function GenerateBoardState:Enter()
  local driver = self:Driver()
  driver:CreateLevel()
  -- The shadows and masks go over the board, now that it stands; the items' shared
  -- material is taken from the first of them.
  driver:InitMask()
  if driver.ItemPresenter.Items.Count > 0 then driver:InitElementMat() end
  driver:CreatePreCreatedColors()
  -- The perk buttons, then the perks' shared lists, drawn after the board's colours.
  local perks = self:Controller().PerksPresenter
  if perks then perks:CreatePerks() end
  BaseState.Raise("OnLevelInitComplete")
  self:Send("Next")
end

return GenerateBoardState
