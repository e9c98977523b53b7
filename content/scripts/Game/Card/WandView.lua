-- Wand: six sparks shoot from the wand to six drawn items and burst them; the skill
-- ends when the last has landed.
local CardManager = require("Game/Card/CardManager")
local SkillSteps = require("Game/Card/SkillSteps")

local WandView = CardManager.Extend()

local SPARKS = 6

function WandView:ExecuteCard()
  local view = SkillSteps.Begin(self, "Music_Wand", "Skill_Wand")
  view:Later(view._sceneAnimDelay + self._backShowDelay + self._shootStartDelay, function()
    local cells = SkillSteps.Pick(view, SPARKS)
    local from = view:GetSceneObject():GetTransform():Position()
    local flight = self._flyBoomDuration + self._flyBackToCellDuration
    SkillSteps.FlyEach(view, cells, self._flyFXTemplate, from, flight, self._flyBackWaitToCellDuration,
      function(cell)
        local hit = view:SpawnEffect(self._hitFXTemplate, cell:Position())
        if hit then view:Later(0.5, function() if hit:IsAlive() then hit:DestroyNow() end end) end
      end,
      function() SkillSteps.ExplodeAndEnd(view, cells) end)
  end)
end

return WandView
