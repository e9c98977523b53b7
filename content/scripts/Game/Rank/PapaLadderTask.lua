-- One task of the ladder event: what earns points in a battle and how many.
local HomeUI = require("Game/Home/HomeUI")

local PapaLadderTask = {}
PapaLadderTask.__index = PapaLadderTask

function PapaLadderTask.new()
  return setmetatable({}, PapaLadderTask)
end

function PapaLadderTask:Init(_, task)
  HomeUI.SetText(self, "Info", HomeUI.Text("papa.task." .. tostring(task.type)))
  HomeUI.SetText(self, "Score", "+" .. tostring(task.score or 0))
end

return PapaLadderTask
