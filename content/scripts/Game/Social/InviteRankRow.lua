-- One friend of the invitation ranking: place, name and team as typed, and cups; the
-- player's own row is lit.
local HomeUI = require("Game/Home/HomeUI")

local InviteRankRow = {}
InviteRankRow.__index = InviteRankRow

function InviteRankRow.new()
  return setmetatable({}, InviteRankRow)
end

function InviteRankRow:Init(data, index)
  local view = self.gameObject:GetComponentOfType("UIInviteFriendsListItemView")
  view._rankData = data
  view.Uid = data.uid
  view.imgUrl = data.icon
  local name = data.nickname
  if not name or name == "" then name = Native.Match3Util.GetDefaultNickName(data.uid) end
  HomeUI.SetText(self, "Index", index)
  HomeUI.SetText(self, "Name", name)
  HomeUI.SetText(self, "Team", data.teamName or "")
  HomeUI.SetText(self, "Cups", data.cup or 0)
  HomeUI.Show(self, "SelfBg", data.uid == Native.HttpService.Instance().Uid)
end

function InviteRankRow.UpdateNickNameAndAvatar() end

return InviteRankRow
