-- The battle effects presenter's script: the effects the compiled presenter leaves
-- to the scripts. The special chain asks it how long the musical note's, the
-- mushroom's and the bat's effects last, and waits that long; hero skills ask it to
-- fly an item's score.
local FXPresenterScript = {}
FXPresenterScript.__index = FXPresenterScript

local FXType = Native.FXType
-- Seconds each effect takes before the chain may go on.
local NOTE_SECONDS = 0.6
local BAT_EXTRA_SECONDS = 0.1

function FXPresenterScript.new()
  return setmetatable({}, FXPresenterScript)
end

local function presenterOf(self)
  if not self.presenter then
    local controller = Native.Match3Controller.Instance()
    local level = controller and controller.LevelPresenter
    self.presenter = level and level.FXPresenter
  end
  return self.presenter
end

function FXPresenterScript:Init()
  self.presenter = nil
  presenterOf(self)
end

--- A hero skill's item: its score flies as if it had exploded.
function FXPresenterScript:ShowScoreWithItem(item)
  local presenter = presenterOf(self)
  if presenter and item then presenter:ShowScore(item) end
end

--- Notes burst on every struck cell in the colour of its item.
function FXPresenterScript:ShowExplodeMusicalNote(cell, cells)
  local presenter = presenterOf(self)
  if not presenter or not cell or not cells then return 0 end
  for i = 0, cells.Count - 1 do
    local target = cells[i]
    local light = presenter:GetFXCommonLightType(target)
    local variant = light - FXType.FX_CommonLight_Blue
    presenter:CreateFX(FXType.FX_Explode_MusicalNote1 + variant, target:Position(), NOTE_SECONDS, "")
  end
  presenter:CreateFX(FXType.FX_Explode, cell:Position(), NOTE_SECONDS, "VS_combination")
  return NOTE_SECONDS
end

--- The mushroom's spores fly to every item it takes and light it on arrival; the
--- chain waits until the last one has landed.
function FXPresenterScript:ShowMushroom(cell, cells)
  local presenter = presenterOf(self)
  if not presenter or not cell or not cells then return 0 end
  return presenter:ShowMushroom(cell, cells)
end

--- A bat strikes like lightning: bolts to every cell of its blast.
function FXPresenterScript:ShowExplodeBatLightning(cell, cells)
  local presenter = presenterOf(self)
  if not presenter or not cell or not cells then return 0 end
  presenter:ShowLightning(cell, cells)
  local config = Native.Match3Controller.Instance().FXConfig
  return config.LightningExpandDuration + config.LightningDuration + BAT_EXTRA_SECONDS
end

return FXPresenterScript
