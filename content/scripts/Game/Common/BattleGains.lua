-- What the last battle brought, kept for the home page's flight: the battle's own records
-- are reset on the result screen, before the way home.
local BattleGains = {}

local kept = nil

--- Keeps the settled result's cups and coins won.
function BattleGains.Keep(result)
  kept = { cups = result.rewardCup or 0, coins = result.coins or 0 }
end

--- The kept gains, once: cups and coins (0, 0 when none are kept).
function BattleGains.Take()
  local gains = kept or { cups = 0, coins = 0 }
  kept = nil
  return gains.cups, gains.coins
end

return BattleGains
