-- Missile: a bomb drops on one drawn item and blows up it and the eight around it.
local CardManager = require("Game/Card/CardManager")
local SkillSteps = require("Game/Card/SkillSteps")

local MissileView = CardManager.Extend()

function MissileView:ExecuteCard()
  local view = SkillSteps.Begin(self, "Music_Missile", "Skill_Missile")
  view:Later(view._sceneAnimDelay + self._backAnimDelay, function()
    local cells = SkillSteps.Pick(view, 1)
    if cells.Count == 0 then return view:EndSkill() end
    local target = cells[0]
    local top = target:Position()
    top.y = top.y + 6 + self._ballFlyMidOffsetY
    SkillSteps.FlyEach(view, cells, self._footballFX, top, self._bombDropDuration, 0, nil, function()
      local blast = view:NormalCells()
      blast:Clear()
      blast:Add(target)
      for i = 0, target.Arounds.Count - 1 do
        local around = target.Arounds[i]
        if around then blast:Add(around) end
      end
      SkillSteps.ExplodeAndEnd(view, blast)
    end)
  end)
end

return MissileView
