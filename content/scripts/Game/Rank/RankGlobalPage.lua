-- The leaderboard of all players.
local Page = require("Game/Rank/RankPlayerPage").define({
  viewType = "UIRankGlobalPage",
  cacheField = "PersonWorldRanksResult",
  request = "GetWorldRankPlayerList",
  timeKey = "RankPersonWorldTime",
  check = "CheckWordRankList",
})

function Page:CheckWordRankList()
  self:Check()
end

return Page
