-- The team search: the typed text is sent as plain text, and the matching teams
-- replace the list's rows.
local HomeUI = require("Game/Home/HomeUI")
local TeamRows = require("Game/Team/TeamRows")

local TeamSearch = {}
TeamSearch.__index = TeamSearch

function TeamSearch.new()
  return setmetatable({ wired = false }, TeamSearch)
end

function TeamSearch:DoStart()
  if self.wired then return end
  self.wired = true
  require("Game/Team/TeamScreens").WireField(self, "SearchInput")
  HomeUI.OnClick(self, "SearchButton", function() self:Search() end)
end

function TeamSearch:Search()
  local input = HomeUI.Find(self, "SearchInput"):GetComponentOfType("InputField")
  local param = Native.SGetTeamListParam()
  param.search = input:Text()
  Native.HttpService.Instance():RequestTeamList(param, function(result)
    if not self.gameObject:IsAlive() then return end
    self.gameObject:GetComponentOfType("UITeamSearchPageView")._teamInfoList = result.team
    local page = self.gameObject:GetTransform():Parent():GetSceneObject()
    TeamRows.Fill(Native.HomeUITools.Find(page, "TeamList/List/Body/Viewport/Content"), "TeamRow", result.team)
  end, function() end)
end

return TeamSearch
