-- The cup-progress widget of the home tab: how far the player's best cups are along
-- the cup road, and how many of the road's prizes those cups have opened.
local CupProgress = {}
CupProgress.__index = CupProgress

function CupProgress.new()
  return setmetatable({}, CupProgress)
end

--- How many cup-road prizes `maxCup` makes available: the road's rows up to that count.
function CupProgress.GetPrizeItemsCountByCup(_, maxCup)
  local loader = Native.ConfigResourceLoader.Instance()
  local rows = loader.highLadderConfigs
  if not rows then return 0 end
  local count = 0
  for i = 0, rows.Count - 1 do
    if rows[i].crown <= maxCup then count = count + 1 end
  end
  return count
end

return CupProgress
