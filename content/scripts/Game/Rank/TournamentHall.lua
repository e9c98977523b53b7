-- The tournament hall: the running tournament of the server's day (its window, time
-- left and ticket), the player's standing, Join (for the ticket's coins) or Play (a
-- battle, whose stars the server adds while the player takes part), the prizes of the
-- first places and the ranking, where another entrant's row takes one like. The hall
-- asks the server again each time it opens and when the tournament it shows ends.
local HomeUI = require("Game/Home/HomeUI")
local HomeData = require("Game/Home/HomeData")
local Battle = require("Game/Home/Battle")
local Purchase = require("Game/Home/Purchase")
local Server = require("Game/Season/Server")
local RankRows = require("Game/Rank/RankRows")
local RankText = require("Game/Rank/RankText")

local TournamentHall = {}
TournamentHall.__index = TournamentHall

-- Cups at which tournaments open; the scenarios may lower it.
TournamentHall.UNLOCK_CUPS = Native.Defines.Val.TournamentUnlockCup
-- The server's refusals of an entry that the hall explains in its own words.
local ALREADY_JOINED, TOO_FEW_COINS = 4123, 4103
local CARD, RANKING, PRIZES = "Card/Body/", "Ranking/Body/Viewport/Content", "Prizes/Body/List"
local PRIZED_PLACES = 5 -- the prize cells of the layout

local function tools() return Native.LurvikTools.Instance() end
local function key(k) return HomeUI.Text(k) end
local fill = RankText.Fill

function TournamentHall.new()
  return setmetatable({ wired = false, record = nil }, TournamentHall)
end

function TournamentHall:Init()
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, CARD .. "TournamentJoinButton", function() self:Join() end)
  HomeUI.OnClick(self, CARD .. "TournamentPlayButton", function() TournamentHall.Play() end)
  HomeUI.OnClick(self, "Links/TimeRankButton", function()
    Native.SignalBus.OnPushWindow(Native.PopupWindowType.TimeRank, true, nil)
  end)
  HomeUI.OnClick(self, "Links/PapaLadderButton", function()
    Native.SignalBus.OnPushWindow(Native.PopupWindowType.PapaLadder, true, nil)
  end)
  HomeUI.SetText(self, CARD .. "TournamentJoinButton/Face/Caption", key("win.tournaments.join.btn"))
  HomeUI.SetText(self, CARD .. "TournamentPlayButton/Face/Caption", key("win.tournaments.play.btn"))
  HomeUI.SetText(self, "Links/TimeRankButton/Face/Caption", key("win.tournaments.timerank.btn"))
  HomeUI.SetText(self, "Links/PapaLadderButton/Face/Caption", key("win.tournaments.ladder.btn"))
end

--- Opens the hall (`mode`, a play mode, is not needed: the server names the running
--- one); true once the hall is asking for its tournament.
function TournamentHall:Open(_)
  self:Init()
  self.gameObject:SetActive(true)
  self:Refresh()
  return true
end

function TournamentHall:Close()
  if self.countdown then self.countdown:Kill(false) end
  self.countdown = nil
  self.gameObject:SetActive(false)
end

--- Asks the server for the tournament activity and shows it; one question at a time.
function TournamentHall:Refresh()
  if self.asking then return end
  self.asking = true
  local param = Native.SOneActivityInfoParam()
  param.activityId = Native.ActivityType.Tournament
  Native.HttpService.Instance():RequestOneActivityInfo(param, function(record)
    self.asking = false
    if self.gameObject:IsAlive() and record then self:Show(record) end
  end, function() self.asking = false end, Native.PostRetryType.SilentRetry)
end

--- The running tournament of the day's list, or nil.
local function running(info)
  local now = tools():GetTimeStamp(false)
  for _, mode in ipairs(Server.Elements(info.tournamentList)) do
    if now >= mode.startTime and now < mode.endTime then return mode end
  end
  return nil
end

local function clock(ms)
  return os.date("!%H:%M", ms // 1000)
end

function TournamentHall:Show(record)
  self.record = record
  local info = record.activityInfo or {}
  local mode = running(info)
  self.mode = mode
  local own = info.selfRank
  HomeUI.SetText(self, CARD .. "Name", key("win.tournaments.name"))
  HomeUI.SetText(self, CARD .. "Window", mode and ("%s – %s UTC"):format(clock(mode.startTime), clock(mode.endTime))
    or key("win.tournaments.none"))
  HomeUI.SetText(self, CARD .. "Ticket/Value", mode and mode.ticket or 0)
  if own then
    HomeUI.SetText(self, CARD .. "Standing", fill("win.tournaments.standing", own.rankNum, own.value, own.totalValue))
  else
    HomeUI.SetText(self, CARD .. "Standing", key(Native.Defines.LocalLizedKey.AdvanceRankTips1))
  end
  HomeUI.Show(self, CARD .. "TournamentJoinButton", mode ~= nil and own == nil)
  HomeUI.Show(self, CARD .. "TournamentPlayButton", mode ~= nil and own ~= nil)
  self:ShowPrizes(info.rewardRankList)
  self:ShowRanking(info.rankList, own)
  self:StartCountdown(mode)
end

function TournamentHall:StartCountdown(mode)
  if self.countdown then self.countdown:Kill(false) end
  self.countdown = nil
  if not mode then return HomeUI.SetText(self, CARD .. "TimeLeft", "") end
  local endTime = mode.endTime
  self.countdown = tools():DOLoopExec(1, self.gameObject, function()
    if tools():GetTimeStamp(false) >= endTime then
      if self.countdown then self.countdown:Kill(false) end
      self.countdown = nil
      return self:Refresh() -- the next window's tournament
    end
    HomeUI.SetText(self, CARD .. "TimeLeft", fill("win.tournaments.timeleft", Server.TimeLeft(endTime)))
  end, false)
end

--- The prizes of the first places, one cell a place; cells past the prized places hide.
function TournamentHall:ShowPrizes(places)
  places = Server.Elements(places)
  for place = 1, PRIZED_PLACES do
    local path, goods = PRIZES .. "/Prize" .. place, places[place]
    HomeUI.Show(self, path, goods ~= nil)
    if goods then
      local placeKey = Native.Defines.LocalLizedKey.TournamentRewardPlaceFormat:gsub("{0}", tostring(place))
      HomeUI.SetText(self, path .. "/Place", key(placeKey))
      HomeUI.SetText(self, path .. "/Goods", RankText.Goods(goods))
    end
  end
end

function TournamentHall:ShowRanking(rows, own)
  local uid = Native.HttpService.Instance().Uid
  local Tools = Native.HomeUITools
  rows = Server.Elements(rows)
  RankRows.Fill(HomeUI.Find(self, RANKING), "RankRow", #rows, function(cell, place)
    local row = rows[place]
    Tools.SetText(cell, "Place", tostring(place))
    Tools.SetText(cell, "Name", row.nickName or "")
    Tools.SetText(cell, "Points", tostring(row.value or 0))
    Tools.SetText(cell, "LikeButton/Caption", ("👍 %d"):format(row.likeNum or 0))
    Tools.Show(cell, "SelfBg", row.uid == uid)
    -- Only an entrant likes, and never its own row.
    Tools.Show(cell, "LikeButton", own ~= nil and row.uid ~= uid)
    if not self.liking then self.liking = setmetatable({}, { __mode = "k" }) end
    self.liking[cell] = row.uid
    if not self.wiredRows then self.wiredRows = setmetatable({}, { __mode = "k" }) end
    if not self.wiredRows[cell] then
      self.wiredRows[cell] = true
      Tools.OnClick(cell, "LikeButton", function() self:Like(self.liking[cell]) end)
    end
  end)
end

--- Joins the running tournament for its ticket; the button waits hidden for the answer.
function TournamentHall:Join()
  HomeUI.Show(self, CARD .. "TournamentJoinButton", false)
  Native.HttpService.Instance():RequestJoinAdvanceRank(function(record)
    if not self.gameObject:IsAlive() or not record then return end
    if record.coin then HomeData.SetCoins(record.coin) end
    if record.activityInfo then self:Show(record) else self:Refresh() end
  end, function(code)
    if code == TOO_FEW_COINS then
      tools():OpenTip("shop.nocoins.title", Native.Defines.LocalLizedKey.TournamentNoCoins, "win.btn.yes", nil, "")
    elseif code ~= ALREADY_JOINED then
      Purchase.ShowRefusal(code)
    end
    if self.gameObject:IsAlive() then self:Refresh() end
  end)
end

--- A battle from the home page: the server counts it while the player takes part.
function TournamentHall.Play()
  local home = Native.MainPageController.Instance()
  if home and home.uIHomeBottomView then home.uIHomeBottomView:MoveController(2, true) end
  if not Battle.Start() then Native.PLDebug.LogWarning("TournamentHall: the battle did not start") end
end

function TournamentHall:Like(likeUid)
  local param = Native.SLikeAdvanceRankParam()
  param.likeUid = likeUid
  Native.HttpService.Instance():RequestLikeAdvanceRank(param, function(result)
    local coins = result and result.productModel and result.productModel.userProduct
    if coins and coins.coin and coins.coin >= 0 then HomeData.SetCoins(coins.coin) end
    if self.gameObject:IsAlive() then self:Refresh() end
  end, function()
    if self.gameObject:IsAlive() then self:Refresh() end
  end)
end

return TournamentHall
