-- PaintPot: notes fly from the pot to `_noteCount` drawn items, one after another,
-- and each item it hits bursts; then the skill ends.
local CardManager = require("Game/Card/CardManager")
local SkillSteps = require("Game/Card/SkillSteps")

local PaintPotView = CardManager.Extend()

function PaintPotView:ExecuteCard()
  local view = SkillSteps.Begin(self, "Music_PaintPot", "Skill_PaintPot")
  view:Later(view._sceneAnimDelay + self._backAnimDelay + self._noteStartDelay, function()
    local cells = SkillSteps.Pick(view, self._noteCount)
    local from = self._notePosTsfm and self._notePosTsfm:Position() or view:GetSceneObject():GetTransform():Position()
    SkillSteps.FlyEach(view, cells, self._color3NoteTemplate, from, self._noteMoveDuration, self._noteInterval, nil,
      function() view:Later(self._itemCreateDelay, function() SkillSteps.ExplodeAndEnd(view, cells) end) end)
  end)
end

return PaintPotView
