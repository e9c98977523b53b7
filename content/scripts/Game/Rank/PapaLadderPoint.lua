-- One reward step of the ladder event's track: the points it needs and its prize, lit
-- once reached; claimable (SetGetButton) or claimed (SetFinish).
local HomeUI = require("Game/Home/HomeUI")
local RankText = require("Game/Rank/RankText")

local PapaLadderPoint = {}
PapaLadderPoint.__index = PapaLadderPoint

function PapaLadderPoint.new()
  return setmetatable({}, PapaLadderPoint)
end

function PapaLadderPoint:Init(_, reward, isFinish)
  HomeUI.SetText(self, "Score", reward.integral or 0)
  HomeUI.SetText(self, "Prize", RankText.Goods({ { id = reward.rewardId, count = reward.count } }))
  HomeUI.Show(self, "Reached", isFinish)
  HomeUI.Show(self, "Locked", not isFinish)
  HomeUI.Show(self, "Done", false)
  HomeUI.Show(self, "CollectButton", false)
end

function PapaLadderPoint:SetGetButton()
  HomeUI.Show(self, "CollectButton", true)
  HomeUI.SetText(self, "CollectButton/Face/Caption", HomeUI.Text("papa.claim.btn"))
end

function PapaLadderPoint:SetFinish()
  HomeUI.Show(self, "Done", true)
  HomeUI.Show(self, "CollectButton", false)
end

function PapaLadderPoint.Ladder1Finish() end

return PapaLadderPoint
