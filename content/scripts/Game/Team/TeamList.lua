-- The list of teams a player without a team may join: open teams first, each row
-- opens the team's card; "Found a team" opens the founding screen.
local HomeUI = require("Game/Home/HomeUI")
local TeamRows = require("Game/Team/TeamRows")

local TeamList = {}
TeamList.__index = TeamList

local CONTENT = "List/Body/Viewport/Content"

function TeamList.new()
  return setmetatable({ wired = false }, TeamList)
end

function TeamList:View()
  return self.gameObject:GetComponentOfType("UITeamTeamListView")
end

function TeamList:Init()
  if not self.wired then
    self.wired = true
    local page = self.gameObject:GetTransform():Parent():GetSceneObject()
    Native.HomeUITools.OnClick(page, "CreateButton", function()
      local create = Native.HomeUITools.Find(page, "Create"):GetComponentOfType("UITeamTeamCreateView")
      create:Init()
    end)
  end
  self:RequestTeamList()
end

function TeamList:RequestTeamList()
  local param = Native.SGetTeamListParam()
  Native.HttpService.Instance():RequestTeamList(param, function(result)
    if not self.gameObject:IsAlive() then return end
    self:Show(result.team)
  end, function() end)
end

function TeamList:Show(teams)
  self:View()._teamInfoList = teams
  TeamRows.Fill(HomeUI.Find(self, CONTENT), "TeamRow", teams)
  HomeUI.Show(self, "Empty", #(teams or {}) == 0)
end

return TeamList
