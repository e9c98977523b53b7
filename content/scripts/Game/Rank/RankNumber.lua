-- The badge of the first three places: the star in the place's metal with its
-- number, and a glow behind the winner's.
local RankNumber = {}
RankNumber.__index = RankNumber

local METALS = { "Gold", "Silver", "Bronze" }

function RankNumber.new()
  return setmetatable({}, RankNumber)
end

--- `index` counts places from 0; the row hides the badge below the third.
function RankNumber:Show(index)
  local tools = Native.HomeUITools
  for place, metal in ipairs(METALS) do tools.Show(self.gameObject, metal, place == index + 1) end
  tools.Show(self.gameObject, "Glow", index == 0)
  tools.SetText(self.gameObject, "Number", tostring(index + 1))
  local badge = self.gameObject:GetComponentOfType("UiRankNumber")
  local metal = METALS[index + 1] and tools.Find(self.gameObject, METALS[index + 1])
  if badge and metal then badge._numberImg = metal:GetComponentOfType("UiImage") end
end

return RankNumber
