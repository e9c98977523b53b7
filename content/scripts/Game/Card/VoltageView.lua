-- Voltage: a colour is drawn among the board's normal items and lightning takes up
-- to eight items of that colour; then the skill ends.
local CardManager = require("Game/Card/CardManager")
local SkillSteps = require("Game/Card/SkillSteps")

local VoltageView = CardManager.Extend()

local MAX_STRUCK = 8

function VoltageView:ExecuteCard()
  local view = SkillSteps.Begin(self, "Music_Voltage", "Skill_Voltage")
  view:Later(view._sceneAnimDelay + self._backShowDelay, function()
    local all = view:NormalCells()
    local first = view:DrawCells(all, 1)
    if first.Count == 0 then return view:EndSkill() end
    local colour = first[0].MatchItem.ColorType
    -- The colour's items in the board's order, the drawn one among them.
    local struck = view:NormalCells()
    struck:Clear()
    for i = 0, all.Count - 1 do
      local cell = all[i]
      if struck.Count < MAX_STRUCK and cell.MatchItem.ColorType == colour then struck:Add(cell) end
    end
    -- Each struck item lights up while the charge builds, then they all go at once.
    local marks = SkillSteps.Mark(view, struck, "Mark")
    view:Later(self._endDelay, function()
      SkillSteps.Unmark(marks)
      SkillSteps.ExplodeAndEnd(view, struck)
    end)
  end)
end

return VoltageView
