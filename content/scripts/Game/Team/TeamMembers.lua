-- The team's member list over the chat: the founder first, then by cups; opening it
-- also collects the cards that team mates sent the player.
local HomeUI = require("Game/Home/HomeUI")
local TeamRows = require("Game/Team/TeamRows")

local TeamMembers = {}
TeamMembers.__index = TeamMembers

local CONTENT = "Body/List/Body/Viewport/Content"

function TeamMembers.new()
  return setmetatable({ wired = false }, TeamMembers)
end

function TeamMembers:View()
  return self.gameObject:GetComponentOfType("UITeamChatMemberListView")
end

function TeamMembers:Init()
  if not self.wired then
    self.wired = true
    HomeUI.OnClick(self, "Body/MembersCloseButton", function() self.gameObject:SetActive(false) end)
  end
  local tid = require("Game/Team/TeamScreens").OwnTid()
  self:View():RequestMembers(tid, function(result)
    if self.gameObject:IsAlive() then self:Show(result) end
  end)
end

function TeamMembers.RequestMembers(_, tid, onComplete)
  local param = Native.SCommonTeamParam()
  param.tid = tid
  Native.HttpService.Instance():RequestTeamItemsList(param, onComplete, function() end)
end

function TeamMembers:Show(result)
  local content = HomeUI.Find(self, CONTENT)
  local transform = content:GetTransform()
  for i = transform:ChildCount() - 1, 0, -1 do
    local child = transform:GetChild(i):GetSceneObject()
    if child:Name() ~= "MateRow" then child:DestroyNow() end
  end
  for i, member in ipairs(result.item or {}) do
    local row = TeamRows.Add(content, "MateRow")
    row:GetComponentOfType("UITeammateListDisplayView"):Init(member, i - 1)
  end
end

function TeamMembers.LeaveTeam() end

return TeamMembers
