-- The contest panel. As the weekly time rank: every battle of a player past its cups
-- adds its stars; the panel shows the time left, the ranking with each place's prizes,
-- and Play. Below the rank's cups the server runs no rank for the player and the panel
-- says from when it counts. As the tournament's ranking (the panel of the layout
-- "AdvanceRankPanelView"): the running tournament's time left and its entrants by
-- rounds won, and Play leads to the tournament hall, where the rounds are fought. The
-- back key and the cross close it.
local HomeUI = require("Game/Home/HomeUI")
local Battle = require("Game/Home/Battle")
local Server = require("Game/Season/Server")
local RankRows = require("Game/Rank/RankRows")
local RankText = require("Game/Rank/RankText")

local TimeRankPanel = {}
TimeRankPanel.__index = TimeRankPanel

local BODY = "Window/Body/"
local CONTENT = BODY .. "Ranking/Body/Viewport/Content"

local function tools() return Native.LurvikTools.Instance() end
local fill = RankText.Fill

function TimeRankPanel.new()
  return setmetatable({ wired = false, closed = false }, TimeRankPanel)
end

function TimeRankPanel:View()
  return self.gameObject:GetComponentOfType("UITimeRankPanelView")
end

-- The two contests the panel shows: the activity it reads, its texts, and where Play leads.
local CONTESTS = {
  timeRank = { activity = "TimeLimitedRank", title = "win.timerank.title", note = "win.timerank.doc",
    placePrizes = true, play = function() Battle.Start() end },
  tournament = { activity = "Tournament", title = "win.tournaments.rank.title",
    note = Native.Defines.LocalLizedKey.TournamentJoining, placePrizes = false,
    play = function()
      local home = Native.MainPageController.Instance()
      if home and home.uIHomeBottomView then home.uIHomeBottomView:MoveController(3, true) end
    end },
}

--- The contest this panel shows, by the layout it was made from.
function TimeRankPanel:Contest()
  local advanced = self.gameObject:Name() == Native.Defines.NameVal.AdvanceRankPanelView
  return advanced and CONTESTS.tournament or CONTESTS.timeRank
end

function TimeRankPanel:Init()
  if self.wired then return end
  self.wired = true
  local view, contest = self:View(), self:Contest()
  view._timeText = HomeUI.Find(self, BODY .. "TimeText"):GetComponentOfType("UiText")
  HomeUI.SetText(self, BODY .. "Title", HomeUI.Text(contest.title))
  HomeUI.SetText(self, BODY .. "TimeRankPlayButton/Face/Caption", HomeUI.Text("win.tournaments.play.btn"))
  HomeUI.OnClick(self, BODY .. "CloseButton", function() view:Close() end)
  HomeUI.OnClick(self, BODY .. "TimeRankPlayButton", function()
    view:Close()
    contest.play()
  end)
end

function TimeRankPanel:Open(isPositive)
  Native.base(Native.PopupWindow, "Open", self:View(), isPositive)
  if self.asked then return end
  self.asked = true
  local param = Native.SOneActivityInfoParam()
  param.activityId = Native.ActivityType[self:Contest().activity]
  Native.HttpService.Instance():RequestOneActivityInfo(param, function(record)
    if self.gameObject:IsAlive() and not self.closed then self:Show(record) end
  end, function(code)
    if self.gameObject:IsAlive() and not self.closed then self:ShowClosed(code) end
  end, Native.PostRetryType.SilentRetry)
end

--- The server runs no rank for the player: from when it counts, and the player's own
--- row, as the rankings pin it, not yet ranked.
function TimeRankPanel:ShowClosed()
  HomeUI.SetText(self, BODY .. "Note", fill("win.timerank.locked", Native.Defines.Val.TimeRankUnlockCup))
  HomeUI.SetText(self, BODY .. "TimeText", "")
  local service = Native.HttpService.Instance()
  local login = service.LoginResult
  local name = login and login.nickName or ""
  if name == "" then name = Native.Match3Util.GetDefaultNickName(service.Uid or "") end
  local Tools = Native.HomeUITools
  RankRows.Fill(HomeUI.Find(self, CONTENT), "RankRow", 1, function(row)
    Tools.SetText(row, "Place", "–")
    Tools.SetText(row, "Name", name)
    Tools.SetText(row, "Points", "0")
    Tools.SetText(row, "Prizes", HomeUI.Text("win.timerank.unranked"))
    Tools.Show(row, "SelfBg", true)
  end)
end

function TimeRankPanel:Show(record)
  local info = record and record.activityInfo
  if not info then return self:ShowClosed() end
  local contest = self:Contest()
  HomeUI.SetText(self, BODY .. "Note", HomeUI.Text(contest.note))
  -- The week before: where the player finished; prizes granted since fly home once.
  local last = info.lastRank
  if last then
    local prizes = RankText.Goods(last.rewardList)
    HomeUI.SetText(self, BODY .. "Note", prizes == "" and fill("win.timerank.lastplace", RankText.PlaceName(last.place))
      or fill("win.timerank.last", RankText.PlaceName(last.place), prizes))
    if last.productModel then Server.Fly(last.productModel, 0) end
  end
  -- A tournament's places are its brackets' own, not the ranking's: its rows name none.
  local prizes = contest.placePrizes and Server.Elements(info.rewardRankList) or {}
  local ranks = Server.Elements(info.rankList)
  RankRows.Fill(HomeUI.Find(self, CONTENT), "RankRow", #ranks, function(row, place)
    row:GetComponentOfType("UITimeRankItemView"):ShowPlayerInfo(ranks[place], place, prizes[place] or {})
  end)
  -- A tournament's record spans the day's windows; the running one ends first.
  local endTime = info.endTime or record.endTime
  self.countdown = tools():DOLoopExec(1, self.gameObject, function()
    HomeUI.SetText(self, BODY .. "TimeText", fill("win.tournaments.timeleft", Server.TimeLeft(endTime)))
  end, false)
end

function TimeRankPanel:MobileBackDismiss()
  self:View():Close()
  return true
end

function TimeRankPanel:Close()
  HomeUI.ClosePopup(self)
end

return TimeRankPanel
