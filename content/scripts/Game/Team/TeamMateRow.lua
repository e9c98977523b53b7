-- One team mate: place, name as typed, whether the founder, cups and cards sent.
local HomeUI = require("Game/Home/HomeUI")

local TeamMateRow = {}
TeamMateRow.__index = TeamMateRow

function TeamMateRow.new()
  return setmetatable({}, TeamMateRow)
end

function TeamMateRow:Init(member, index)
  HomeUI.SetText(self, "Index", index + 1)
  HomeUI.SetText(self, "Nick", member.nickName or "")
  HomeUI.SetText(self, "Role", member.role == "leader" and "Founder" or "Member")
  HomeUI.SetText(self, "Cups", member.cup)
  HomeUI.SetText(self, "Helps", ("%d sent"):format(member.helpOthers))
end

return TeamMateRow
