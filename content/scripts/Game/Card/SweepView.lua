-- Sweep: a puff of smoke moves over up to `_maxCount` drawn items in turn and sweeps
-- each away as it lands; then the skill ends.
local CardManager = require("Game/Card/CardManager")
local SkillSteps = require("Game/Card/SkillSteps")

local SweepView = CardManager.Extend()

--- Shared with Dreamer, whose rule is the same with its own sounds.
function SweepView.Sweep(hero, music, audio)
  local view = SkillSteps.Begin(hero, music, audio)
  view:Later(view._sceneAnimDelay + hero._backAnimDelay, function()
    local cells = SkillSteps.Pick(view, hero._maxCount)
    local smoke = hero._smokeAnim and hero._smokeAnim:GetSceneObject() or nil
    local from = view:GetSceneObject():GetTransform():Position()
    SkillSteps.FlyEach(view, cells, smoke, from, hero._moveDuration, hero._moveInterval,
      function(cell) view:ExplodeCell(cell, nil) end,
      function() view:Later(0.3, function() view:EndSkill() end) end)
  end)
end

function SweepView:ExecuteCard() SweepView.Sweep(self, "Music_Sweep", "Skill_Sweep") end

return SweepView
