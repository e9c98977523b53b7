-- One prize of the inviter: which joined friend it is for (its name as typed, or the
-- slot still open) and what it holds.
local HomeUI = require("Game/Home/HomeUI")
local InviteCodeReward = require("Game/Social/InviteCodeReward")

local InviteRewardRow = {}
InviteRewardRow.__index = InviteRewardRow

function InviteRewardRow.new()
  return setmetatable({}, InviteRewardRow)
end

function InviteRewardRow:InitBase(config, user, index)
  local view = self.gameObject:GetComponentOfType("UIInviteFriendsRewardItemView")
  view._configData = config
  HomeUI.SetText(self, "Slot", index)
  HomeUI.SetText(self, "Gifts", InviteCodeReward.Describe(config.reward))
  if user then
    view:ShowUserInfo(user)
    HomeUI.SetText(self, "Name", (user.nickname ~= "" and user.nickname)
      or Native.Match3Util.GetDefaultNickName(user.uid))
  else
    HomeUI.SetText(self, "Name", HomeUI.Text("invite.prize.waiting"))
  end
end

return InviteRewardRow
