-- The panel of the prizes for entering a friend's code: the prize list as text, and
-- the two claim states (the rest to claim, all claimed).
local HomeUI = require("Game/Home/HomeUI")

local InviteCodeReward = {}
InviteCodeReward.__index = InviteCodeReward

-- How the panel names a good; anything else is a gift.
local NAMES = { [1] = "🪙 Coins", [4] = "🎡 Spin", [20001] = "📦 Box" }

function InviteCodeReward.new()
  return setmetatable({}, InviteCodeReward)
end

--- "id,count;..." -> "🪙 Coins ×550 · 🎁 Gift ×1 ...".
function InviteCodeReward.Describe(reward)
  local parts = {}
  for id, count in tostring(reward or ""):gmatch("(%d+),(%d+)") do
    parts[#parts + 1] = ("%s ×%s"):format(NAMES[tonumber(id)] or "🎁 Gift", count)
  end
  return table.concat(parts, " · ")
end

function InviteCodeReward:Init(reward)
  HomeUI.SetText(self, "Gifts", InviteCodeReward.Describe(reward))
end

function InviteCodeReward:SetClaimEnable(enable)
  HomeUI.Show(self, "Claim", enable)
end

function InviteCodeReward:SetClaimDone(isDone)
  HomeUI.Show(self, "ClaimDone", isDone)
  if isDone then HomeUI.Show(self, "Claim", false) end
end

return InviteCodeReward
