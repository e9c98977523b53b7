-- One row of the ladder event's friends' ranking: place, name as typed and points; the
-- player's own row is lit.
local HomeUI = require("Game/Home/HomeUI")

local PapaLadderRankRow = {}
PapaLadderRankRow.__index = PapaLadderRankRow

function PapaLadderRankRow.new()
  return setmetatable({}, PapaLadderRankRow)
end

function PapaLadderRankRow:Init(row, _, index)
  HomeUI.SetText(self, "Number", index)
  HomeUI.SetText(self, "Name", row.nickName or "")
  HomeUI.SetText(self, "Score", row.integral or 0)
  HomeUI.Show(self, "SelfBg", row.uid == Native.HttpService.Instance().Uid)
end

return PapaLadderRankRow
