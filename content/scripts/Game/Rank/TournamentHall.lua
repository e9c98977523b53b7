-- The tournament hall: the running tournament of the server's day (its window, time
-- left and ticket), Join (for the ticket's coins, which draws the player into a
-- knock-out bracket), the player's round and opponent with Play (the round's battle),
-- the place where the player went out with Collect (its prizes), the prizes of the
-- places and the ranking, where another entrant's row takes one like. The hall asks
-- the server again each time it opens and when the tournament it shows ends.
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
local LocalLizedKey = Native.Defines.LocalLizedKey
-- The last rounds' names, by the players still in; earlier rounds are "Round of N".
local ROUND_NAMES = { [2] = LocalLizedKey.TournamentFinal, [4] = LocalLizedKey.TournamentSemiFinal,
  [8] = LocalLizedKey.TournamentQuarterFinal }
-- Set while a round's battle is fought: the home page shows the hall when it is back.
TournamentHall.roundFought = false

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
  HomeUI.OnClick(self, CARD .. "TournamentCollectButton", function() self:Collect() end)
  HomeUI.OnClick(self, "Links/TimeRankButton", function()
    Native.SignalBus.OnPushWindow(Native.PopupWindowType.TimeRank, true, nil)
  end)
  HomeUI.OnClick(self, "Links/PapaLadderButton", function()
    Native.SignalBus.OnPushWindow(Native.PopupWindowType.PapaLadder, true, nil)
  end)
  HomeUI.SetText(self, CARD .. "TournamentJoinButton/Face/Caption", key("win.tournaments.join.btn"))
  HomeUI.SetText(self, CARD .. "TournamentPlayButton/Face/Caption", key("win.tournaments.play.btn"))
  HomeUI.SetText(self, CARD .. "TournamentCollectButton/Face/Caption", key("win.tournaments.collect.btn"))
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

--- A round's name by the players still in it.
function TournamentHall.RoundName(players)
  local name = ROUND_NAMES[players]
  if name then return key(name) end
  return fill(LocalLizedKey.TournamentRoundFormat, players)
end

--- What the card says of the player: how to take part, its round and opponent, or
--- where it went out with what it won.
local function standing(bracket, own)
  if bracket and bracket.place then
    return fill("win.tournaments.finished", RankText.PlaceName(bracket.place)) .. "  "
      .. RankText.Goods(bracket.rewardList)
  end
  if bracket and own then
    return fill("win.tournaments.opponent", TournamentHall.RoundName(bracket.players), bracket.opponent.nickName)
      .. "\n" .. fill("win.tournaments.progress", bracket.wins or 0, own.value or 0)
  end
  return key(LocalLizedKey.AdvanceRankTips1) .. "\n" .. key(LocalLizedKey.TournamentJoining)
end

function TournamentHall:Show(record)
  self.record = record
  local info = record.activityInfo or {}
  local mode = running(info)
  self.mode = mode
  local own, bracket = info.selfRank, info.bracket
  self.bracket = bracket
  HomeUI.SetText(self, CARD .. "Name", key("win.tournaments.name"))
  HomeUI.SetText(self, CARD .. "Window", mode and ("%s – %s UTC"):format(clock(mode.startTime), clock(mode.endTime))
    or key("win.tournaments.none"))
  HomeUI.SetText(self, CARD .. "Ticket/Value", mode and mode.ticket or 0)
  HomeUI.SetText(self, CARD .. "Standing", standing(bracket, own))
  -- A prize waiting from a closed window is taken before the next entry.
  local collect = bracket ~= nil and bracket.place ~= nil and not bracket.claimed
  HomeUI.Show(self, CARD .. "TournamentCollectButton", collect)
  HomeUI.Show(self, CARD .. "TournamentJoinButton", mode ~= nil and own == nil and not collect)
  HomeUI.Show(self, CARD .. "TournamentPlayButton", mode ~= nil and own ~= nil and bracket ~= nil
    and bracket.opponent ~= nil)
  self:ShowPrizes(mode and mode.rewardList)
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

--- The prizes of the places ({rank, rewardList}, best first), one cell a place; the
--- cells past them hide.
function TournamentHall:ShowPrizes(places)
  places = Server.Elements(places)
  for cell = 1, PRIZED_PLACES do
    local path, place = PRIZES .. "/Prize" .. cell, places[cell]
    HomeUI.Show(self, path, place ~= nil)
    if place then
      HomeUI.SetText(self, path .. "/Place", RankText.PlaceName(place.rank))
      HomeUI.SetText(self, path .. "/Goods", RankText.Goods(place.rewardList))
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
    -- A last tournament's prize that was never taken comes with the entry.
    if record.productModel then Server.Fly(record.productModel, 0) end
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

--- The round's battle, from the home page: its result decides the round.
function TournamentHall.Play()
  local home = Native.MainPageController.Instance()
  if home and home.uIHomeBottomView then home.uIHomeBottomView:MoveController(2, true) end
  if Battle.Start(false, Native.BattleType.TournamentMode) then
    TournamentHall.roundFought = true
  else
    Native.PLDebug.LogWarning("TournamentHall: the battle did not start")
  end
end

--- The place's prizes fly home; the hall reads the tournament again.
function TournamentHall:Collect()
  local bracket = self.bracket
  if not bracket or not bracket.place then return end
  HomeUI.Show(self, CARD .. "TournamentCollectButton", false)
  local param = { type = -1, aid = Native.ActivityType.Tournament, multiple = 1, rank = bracket.place }
  Server.Call("/MatchActivityService/receiveTournamentReward", param, function(answer)
    Server.Fly(answer, 0)
    if Server.Alive(self.gameObject) then self:Refresh() end
  end, function()
    if Server.Alive(self.gameObject) then self:Refresh() end
  end)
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
