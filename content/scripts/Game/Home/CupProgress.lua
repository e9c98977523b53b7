-- The cup-progress widget of the home tab: the player's best cups against the next
-- cup-road milestone, and how many of the road's prizes those cups have opened.
local HomeUI = require("Game/Home/HomeUI")

local CupProgress = {}
CupProgress.__index = CupProgress

function CupProgress.new()
  return setmetatable({}, CupProgress)
end

--- The cup road's milestones in table order.
local function milestones()
  local rows = Native.ConfigResourceLoader.Instance().highLadderConfigs
  local out = {}
  for i = 0, (rows and rows.Count or 0) - 1 do out[#out + 1] = rows[i].crown end
  return out
end

--- How many cup-road prizes `maxCup` makes available: the milestones up to that count.
function CupProgress.GetPrizeItemsCountByCup(_, maxCup)
  local count = 0
  for _, crown in ipairs(milestones()) do
    if crown <= maxCup then count = count + 1 end
  end
  return count
end

function CupProgress:Init()
  local login = Native.HttpService.Instance().LoginResult
  local best = login and login.team and login.team.max_cup or 0
  local next = nil
  for _, crown in ipairs(milestones()) do
    if crown > best and (not next or crown < next) then next = crown end
  end
  HomeUI.SetText(self, "Value", next and (best .. " / " .. next) or tostring(best))
end

return CupProgress
