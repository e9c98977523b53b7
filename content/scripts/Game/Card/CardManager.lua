-- The hero scripts' manager: hero views bind their scripts through it ("CardManager"),
-- so the live hero instances of a battle can be found, and a hero script is made
-- from the shared base (Game/Card/BaseSkillView) with its own operations on top.
local ScriptInstances = require("Game/ScriptInstances")
local BaseSkillView = require("Game/Card/BaseSkillView")

local CardManager = {}

CardManager.NAME = "CardManager"

--- A new hero script class: the base's operations unless the hero gives its own.
function CardManager.Extend()
  return BaseSkillView.extend()
end

--- The live hero script instances, in no particular order but sorted by card id.
function CardManager.Instances()
  local list = {}
  for instance in pairs(ScriptInstances.managers[CardManager.NAME] or {}) do list[#list + 1] = instance end
  table.sort(list, function(a, b) return (a.CardId or 0) < (b.CardId or 0) end)
  return list
end

return CardManager
