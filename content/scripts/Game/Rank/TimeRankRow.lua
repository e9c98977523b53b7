-- One row of the time rank: place, name as typed, stars and the place's prizes; the
-- player's own row is lit.
local RankText = require("Game/Rank/RankText")

local TimeRankRow = {}
TimeRankRow.__index = TimeRankRow

function TimeRankRow.new()
  return setmetatable({}, TimeRankRow)
end

--- Shows `rank`, the row at place `index`, with the `prizes` of its place (none past the prized places).
function TimeRankRow:ShowPlayerInfo(rank, index, prizes)
  local Tools = Native.HomeUITools
  local object = self.gameObject
  Tools.SetText(object, "Place", tostring(index))
  Tools.SetText(object, "Name", rank.nickName or "")
  Tools.SetText(object, "Points", tostring(rank.value or 0))
  Tools.SetText(object, "Prizes", RankText.Goods(prizes))
  Tools.Show(object, "SelfBg", rank.uid == Native.HttpService.Instance().Uid)
end

return TimeRankRow
