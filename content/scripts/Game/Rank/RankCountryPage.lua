-- The leaderboard of the players who speak the player's language.
local Page = require("Game/Rank/RankPlayerPage").define({
  viewType = "UIRankCountryPage",
  cacheField = "PersonCountryRanksResult",
  request = "GetCountryRankPlayerList",
  timeKey = "RankPersonCountryTime",
  check = "CheckedCountryRankList",
})

function Page:CheckedCountryRankList()
  self:Check()
end

return Page
