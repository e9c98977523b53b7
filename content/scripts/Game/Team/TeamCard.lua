-- A team's card: fills the emblem, name, description and numbers; another team's
-- card offers Join, the player's own card Edit and Leave behind a
-- confirmation. Names and descriptions are shown as typed.
local TeamScreens = require("Game/Team/TeamScreens")
local HomeUI = TeamScreens.HomeUI

local TeamCard = {}
TeamCard.__index = TeamCard

local BODY = "Card/Window/Body/"
local NUMBERS = BODY .. "Numbers/"
local SURE_LEAVE = "Card/SureLeave"

function TeamCard.new()
  return setmetatable({ wired = false, busy = false }, TeamCard)
end

function TeamCard:View()
  return self.gameObject:GetComponentOfType("UIJoinOrLeaveTeamView")
end

local function isOwn(team)
  return team ~= nil and tonumber(team.tid) == TeamScreens.OwnTid() and TeamScreens.OwnTid() ~= 0
end

function TeamCard:DoStart()
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, BODY .. "CloseButton", function() self:View():Close() end)
  HomeUI.OnClick(self, BODY .. "JoinButton", function() self:Join() end)
  HomeUI.OnClick(self, BODY .. "EditButton", function()
    Native.MainPageController.Instance():OpenEditTeamInfo(false, self:View().activeTeamInfo)
    self:View():Close()
  end)
  HomeUI.OnClick(self, BODY .. "LeaveButton", function() HomeUI.Show(self, SURE_LEAVE, true) end)
  HomeUI.OnClick(self, SURE_LEAVE .. "/Box/Body/CancelButton", function()
    HomeUI.Show(self, SURE_LEAVE, false)
  end)
  HomeUI.OnClick(self, SURE_LEAVE .. "/Box/Body/SureLeaveButton", function() self:View():OnLeaveTeam() end)
  -- Any raise of OnCloseTeamInfo closes an open card; the card's going drops the handler.
  local object = self.gameObject
  self.onCloseTeamInfo = function()
    local view = object:GetComponentOfType("UIJoinOrLeaveTeamView")
    if view then view:CloseView() end
  end
  Native.add(Native.SignalBus, "OnCloseTeamInfo", self.onCloseTeamInfo)
end

function TeamCard:DoDestroy()
  if self.onCloseTeamInfo then Native.remove(Native.SignalBus, "OnCloseTeamInfo", self.onCloseTeamInfo) end
end

function TeamCard:initView(team)
  local view = self:View()
  view.activeTeamInfo = team
  if not team then return end
  HomeUI.SetText(self, BODY .. "Name", team.t_name or "")
  HomeUI.SetText(self, BODY .. "Desc", team.t_desc or "")
  HomeUI.SetSprite(self, BODY .. "Icon", Native.ConfigResourceLoader.Instance():GetTeamIconImage(team.t_icon or ""))
  HomeUI.SetText(self, NUMBERS .. "Members/Value", ("%d/%d"):format(team.item_count, team.team_limit))
  HomeUI.SetText(self, NUMBERS .. "SeasonStar/Value", team.seasonStar)
  HomeUI.SetText(self, NUMBERS .. "LastSeasonStar/Value", team.lastSeasonStar)
  HomeUI.SetText(self, NUMBERS .. "WeeklyHelps/Value", team.weekGiveCards)
  HomeUI.SetText(self, NUMBERS .. "RequiredLevel/Value", team.t_check)
  HomeUI.SetText(self, NUMBERS .. "TeamType/Value",
    HomeUI.Text(team.t_type == 1 and view._openString or view._closeString))
  local own = isOwn(team)
  HomeUI.Show(self, BODY .. "JoinButton", not own and TeamScreens.OwnTid() == 0)
  HomeUI.Show(self, BODY .. "LeaveButton", own)
  -- Only the founder may edit; the server says so to anyone else.
  HomeUI.Show(self, BODY .. "EditButton", own)
  HomeUI.SetText(self, BODY .. "Note", "")
end

function TeamCard:Join()
  local view = self:View()
  local team = view.activeTeamInfo
  if self.busy or not team then return end
  self.busy = true
  Native.LurvikTools.Instance():OpenLoading()
  TeamScreens.Join(tonumber(team.tid), function()
    Native.LurvikTools.Instance():CloseLoading()
    self.busy = false
    view:Close()
  end, function(code)
    Native.LurvikTools.Instance():CloseLoading()
    self.busy = false
    HomeUI.SetText(self, BODY .. "Note", TeamScreens.Refusal(code))
  end)
end

return TeamCard
