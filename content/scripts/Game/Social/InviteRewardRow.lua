-- One prize of the inviter: its slot's number, which joined friend it is for (the name
-- as typed, with the friend's picture, or a line saying the slot is still open) and
-- what it holds.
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
  HomeUI.SetText(self, "Count", index)
  HomeUI.SetText(self, "Gifts", InviteCodeReward.Describe(config.reward))
  HomeUI.Show(self, "Background", user ~= nil)
  HomeUI.Show(self, "Reward", user ~= nil)
  HomeUI.Show(self, "NoReward", user == nil)
  if user then
    view:ShowUserInfo(user)
  else
    HomeUI.SetText(self, "NoReward", HomeUI.Text("invite.prize.waiting"))
  end
end

return InviteRewardRow
