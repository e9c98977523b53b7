-- The ladder event popup: the event and the player's state from the server on its
-- page: points and time left, the track of reward steps (the next reached step's prize
-- claimed with a tap, flown home), the tasks, and the friends' ranking behind its
-- button. The back key closes the ranking first, then the popup.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")
local LoginSync = require("Game/Network/LoginSync")
local RankText = require("Game/Rank/RankText")
local RankRows = require("Game/Rank/RankRows")

local PapaLadder = {}
PapaLadder.__index = PapaLadder

local PAGE = "Window/Body/Ladder/"
local TRACK, TASKS = PAGE .. "Track/Body/Viewport/Content", PAGE .. "Tasks/Body/Viewport/Content"
local THEME = 1 -- the event's look (papa_ladder_config), before the server names one

local function tools() return Native.LurvikTools.Instance() end

--- Keeps the session following the running ladder event, so that a battle's result
--- screen reports the points its tasks earned: the event's record goes to the activity
--- cache and the player's state to the session. The first run's training battles earn
--- none, so the event is followed once they are over.
function PapaLadder.Follow()
  if require("Game/Tutorial/TutorialFlow").IsRunning() then return end
  local http = Native.HttpService.Instance()
  http:RequestPapaLadderActivityInfo(function(activity)
    if not activity or not activity.activityInfo then return end
    http:RequestPapaLadderUserInfo(function(user)
      if not user then return end
      Native.ActivityManager.Instance():UpdateActivityInfo(activity)
      http.UserPapaData = user
      http.PapaLadderState = true
    end, function() end)
  end, function() end, Native.PostRetryType.NoExtraRetry)
end

function PapaLadder.new()
  return setmetatable({ wired = false, closed = false }, PapaLadder)
end

function PapaLadder:View()
  return self.gameObject:GetComponentOfType("UIPapaLadderView")
end

function PapaLadder:Page()
  return HomeUI.Find(self, "Window/Body/Ladder"):GetComponentOfType("UIPapaLadderItem")
end

function PapaLadder:RankView()
  return HomeUI.Find(self, PAGE .. "Rank"):GetComponentOfType("UIPPRankView")
end

--- From the popup queue, which then shows the popup: the parts, and the event read.
function PapaLadder:Init()
  if self.wired then return end
  self.wired = true
  local view, page = self:View(), self:Page()
  view._httpService = Native.HttpService.Instance()
  view._papaLadderParent = HomeUI.Find(self, "Window/Body"):GetTransform()
  page._httpserver = view._httpService
  page._endTimeText = HomeUI.Find(self, PAGE .. "EndTime"):GetComponentOfType("UiText")
  page.uIPPRankView = self:RankView()
  HomeUI.OnClick(self, "Window/Body/CloseButton", function() self:Close() end)
  HomeUI.OnClick(self, PAGE .. "RankListButton", function() self:OpenRank() end)
  HomeUI.SetText(self, PAGE .. "RankListButton/Face/Caption", HomeUI.Text("papa.friends.btn"))
  self:Fetch()
end

--- The event's record, then the player's state; the page shows both. The player's
--- state is one of the reads the login-sync document answers, so a held document is
--- fetched again first: the page then shows the points and claims since the login.
function PapaLadder:Fetch()
  if not LoginSync.Held() then return self:Read() end
  LoginSync.Fetch(function()
    if not self.closed then self:Read() end
  end)
end

function PapaLadder:Read()
  local http = Native.HttpService.Instance()
  http:RequestPapaLadderActivityInfo(function(activity)
    if self.closed or not activity then return end
    http:RequestPapaLadderUserInfo(function(user)
      if not self.closed and user then self:Show(activity, user) end
    end, function() end)
  end, function() end, Native.PostRetryType.TipRetry)
end

local function themeConfig()
  return Native.ConfigResourceLoader.Instance():GetPapaLadderConfig(THEME)
end

function PapaLadder:Show(activity, user)
  local info = activity.activityInfo or {}
  local page, config = self:Page(), themeConfig()
  page._papaLadderActivity = activity
  page._pPUserData = user
  page._papaLadderConfig = config
  HomeUI.SetText(self, "Window/Body/Title", HomeUI.Text(config and config.Name or "papa.theme.1"))
  HomeUI.SetText(self, PAGE .. "Points/Value", user.integral or 0)
  self:ShowTrack(info, user, config)
  self:ShowTasks(info, config)
  local endTime = user.resetTime or activity.endTime
  if self.countdown then self.countdown:Kill(false) end
  self.countdown = tools():DOLoopExec(1, self.gameObject, function()
    HomeUI.SetText(self, PAGE .. "EndTime", RankText.Fill("win.tournaments.timeleft", Server.TimeLeft(endTime)))
  end, false)
end

--- Both ladders' steps in order: reached ones lit, the next reached one claimable.
function PapaLadder:ShowTrack(info, user, config)
  local steps = {}
  for _, list in ipairs({ info.rewards1, info.rewards2 }) do
    for _, step in ipairs(Server.Elements(list)) do steps[#steps + 1] = step end
  end
  self.claimable = nil
  RankRows.Fill(HomeUI.Find(self, TRACK), "Point", #steps, function(cell, i)
    local step, point = steps[i], cell:GetComponentOfType("UIPPProgressPoint")
    local reached = (user.integral or 0) >= step.integral
    point:Init(config, step, reached)
    if step.id <= (user.receive or 0) then
      point:SetFinish()
    elseif reached and step.id == (user.receive or 0) + 1 then
      point:SetGetButton()
      self.claimable = step.id
    end
    if not self.wiredPoints then self.wiredPoints = setmetatable({}, { __mode = "k" }) end
    if not self.wiredPoints[cell] then
      self.wiredPoints[cell] = true
      Native.HomeUITools.OnClick(cell, "CollectButton", function()
        if self.claimable then self:Claim(self.claimable) end
      end)
    end
  end)
end

function PapaLadder:ShowTasks(info, config)
  local tasks = Server.Elements(info.tasks)
  RankRows.Fill(HomeUI.Find(self, TASKS), "Task", #tasks, function(cell, i)
    cell:GetComponentOfType("UIPapaTasksItem"):Init(config, tasks[i])
  end)
end

--- Claims step `level`; its prize flies home and the page is read again.
function PapaLadder:Claim(level)
  Server.Call("/ClimbLadder/receiveReward", { level = level }, function(answer)
    Server.Fly(answer, 0)
    if not self.closed then self:Fetch() end
  end)
end

function PapaLadder:OpenRank()
  local rank = self:RankView()
  rank:Init(themeConfig())
  Native.HttpService.Instance():RequestPaPaFriendRank(function(data)
    if not self.closed and data then rank:RefreshRankList(data) end
  end, function() end)
end

function PapaLadder:MobileBackDismiss()
  local rank = HomeUI.Find(self, PAGE .. "Rank")
  if rank:ActiveSelf() then
    self:RankView():Close()
  else
    self:Close()
  end
  return true
end

function PapaLadder:Close()
  HomeUI.ClosePopup(self)
end

return PapaLadder
