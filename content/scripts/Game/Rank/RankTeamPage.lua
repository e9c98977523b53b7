-- The leaderboard of teams: the player's team is the own row, pinned while out of
-- sight; a team row opens that team's card.
local RankPlayerPage = require("Game/Rank/RankPlayerPage")

local TeamPage = {}
TeamPage.__index = TeamPage

local TIME_KEY = "RankTeamTime"
local INFO_EVENTS = { "OnNickNameChanged", "OnChangeTeamNameNickName" }

function TeamPage.new()
  return setmetatable({ wired = false }, TeamPage)
end

function TeamPage:View()
  return self.gameObject:GetComponentOfType("UIRankTeamPage")
end

function TeamPage:Rows()
  return self:View()._httpserver.TeamRanksResult.rankList
end

local function ownTeamId()
  local login = Native.HttpService.Instance().LoginResult
  local team = login and login.team
  return team and team.tid or 0
end

function TeamPage:Init()
  if self.wired then return end
  self.wired = true
  local page = self:View()
  RankPlayerPage.Shared.Attach(self, page, INFO_EVENTS)
  page.MyTeamId = ownTeamId()
end

TeamPage.DoDestroy = RankPlayerPage.Shared.DoDestroy
TeamPage.Open = RankPlayerPage.Shared.Open
TeamPage.Close = RankPlayerPage.Shared.Close

--- As the players' boards: the kept board at once, a new one when it is missing or
--- stale or the host asks always.
function TeamPage:ShowRank()
  local kept = #self:Rows() > 0
  if kept then self:ShowList(self:Rows()) end
  if not kept or self.askAlways or RankPlayerPage.IsStale(TIME_KEY) then self:View():GetTeamRankPlayerList() end
end

function TeamPage:ShowList()
  local page = self:View()
  RankPlayerPage.NoteArrival(TIME_KEY, page._httpserver.TeamRanksResult.updateTime)
  Native.HomeUITools.Show(self.gameObject, "Empty", #self:Rows() == 0)
  page._pageScroller:ReloadData(0)
  page:InsselfTeam()
end

--- The player's team row is the one `GetSelfTeam` keeps.
function TeamPage:GetSelfTeam(row)
  if row and row.tid == self:View().MyTeamId and row.tid ~= 0 then return row end
  return nil
end

--- Pins the player's team row; a player without a team on the board pins nothing.
function TeamPage:InsselfTeam()
  local page = self:View()
  for i, row in ipairs(self:Rows()) do
    local own = page:GetSelfTeam(row)
    if own then
      if page._propItem then page._propItem:ShowTeamInfo(own, i - 1) end
      local cell = page._pageScroller:CellAt(i - 1)
      if not (cell and cell.active) and not page.isShow then page:ShowSelf() end
      return
    end
  end
  if page.isShow then page:CloseSelf() end
end

function TeamPage:InfoChange()
  self:View().MyTeamId = ownTeamId()
  self:View()._pageScroller:RefreshActiveCellViews()
  self:View():InsselfTeam()
end

--- A team row: the team screens open on that team once they are there; until then
--- the row only notes the press.
function TeamPage.GetTeamInfo(_, tid)
  local teams = package.loaded["Game/Team/TeamScreens"]
  if teams then return teams.OpenTeam(tid) end
  Native.PLDebug.Log("team row " .. tostring(tid))
end

return TeamPage
