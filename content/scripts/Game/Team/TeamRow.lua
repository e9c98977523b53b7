-- One team of the list or the search: emblem, name as typed, members and stars; a
-- tap opens the team's card.
local HomeUI = require("Game/Home/HomeUI")
local TeamScreens = require("Game/Team/TeamScreens")

local TeamRow = {}
TeamRow.__index = TeamRow

function TeamRow.new()
  return setmetatable({ wired = false }, TeamRow)
end

function TeamRow:Init(team)
  local view = self.gameObject:GetComponentOfType("UITeamListDisplayView")
  view.SelfteamInfoResult = team
  HomeUI.SetText(self, "Name", team.t_name or "")
  HomeUI.SetText(self, "People", TeamScreens.Members(team.item_count, team.team_limit))
  HomeUI.SetText(self, "Stars", team.totalStar)
  HomeUI.SetSprite(self, "Icon", Native.ConfigResourceLoader.Instance():GetTeamIconImage(team.t_icon or ""))
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, "", function()
    Native.MainPageController.Instance():OpenTeamInfo(view.SelfteamInfoResult, Native.TeamInfoType.Join)
  end)
end

return TeamRow
