-- The panel of the prizes for entering a friend's code: the prize list as text, and
-- the two claim states (the rest to claim, all claimed).
local HomeUI = require("Game/Home/HomeUI")

local InviteCodeReward = {}
InviteCodeReward.__index = InviteCodeReward

-- How the panel names a good (its sign and the key of its name); anything else is a gift.
local NAMES = { [1] = { "🪙", "goods.coin" }, [4] = { "🎡", "goods.spin" }, [20001] = { "📦", "goods.box.20001" } }
local GIFT = { "🎁", "goods.gift" }

function InviteCodeReward.new()
  return setmetatable({}, InviteCodeReward)
end

--- "id,count;..." -> "🪙 Coins ×550 · 🎁 Gift ×1 ...", in the player's language.
function InviteCodeReward.Describe(reward)
  local parts = {}
  for id, count in tostring(reward or ""):gmatch("(%d+),(%d+)") do
    local sign, key = table.unpack(NAMES[tonumber(id)] or GIFT)
    parts[#parts + 1] = ("%s %s ×%s"):format(sign, HomeUI.Text(key), count)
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
