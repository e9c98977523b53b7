-- The Tournament tab: the lock until the player's best cups reach the tournaments'
-- unlock, then the tournament hall, which asks the server for the running tournament
-- when the home page starts and each time the tab is chosen. The hall's Rankings
-- button shows the rankings page in its place, made ready (its world board asked
-- for) when the home page starts.
local HomeUI = require("Game/Home/HomeUI")
local TournamentHall = require("Game/Rank/TournamentHall")
local PapaLadder = require("Game/Rank/PapaLadder")

local TournamentPage = {}
TournamentPage.__index = TournamentPage

local TAB = 3 -- the tab's place on the bottom bar

function TournamentPage.new()
  return setmetatable({ ready = false }, TournamentPage)
end

local function bestCups()
  local login = Native.HttpService.Instance().LoginResult
  return login and login.team and login.team.max_cup or 0
end

function TournamentPage:Hall()
  local found = HomeUI.Find(self, "Hall")
  return found and found:GetComponentOfType("UITournamentMatchHallPresenter")
end

function TournamentPage:RankPage()
  local found = HomeUI.Find(self, "RankPage")
  return found and found:GetComponentOfType("UIRankPagePresenter")
end

--- The rankings in the hall's place, or the hall again.
function TournamentPage:ShowRankings(shown)
  HomeUI.Show(self, "RankPage", shown)
  HomeUI.Show(self, "Hall", not shown)
end

function TournamentPage:Init()
  if self.ready then return end
  self.ready = true
  local rankings = self:RankPage()
  if rankings then
    rankings:Init()
    local script = rankings:ScriptTable()
    if script then script.onBack = function() self:ShowRankings(false) end end
  end
  HomeUI.Show(self, "RankPage", false)
  HomeUI.OnClick(self, "Hall/Links/RankingsButton", function() self:ShowRankings(true) end)
  self.onTab = function(page)
    if page == TAB then self:Refresh() end
  end
  Native.add(Native.SignalBus, "OnSelectTabPage", self.onTab)
  self:Refresh()
  -- Back from a round's battle: the hall shows how the round went.
  if TournamentHall.roundFought then
    TournamentHall.roundFought = false
    local home = Native.MainPageController.Instance()
    if home and home.uIHomeBottomView then home.uIHomeBottomView:MoveController(TAB, true) end
  end
  PapaLadder.Follow()
end

function TournamentPage:DoDestroy()
  if self.onTab then Native.remove(Native.SignalBus, "OnSelectTabPage", self.onTab) end
end

--- The lock or the hall, as the player's best cups stand.
function TournamentPage:Refresh()
  local unlocked = bestCups() >= TournamentHall.UNLOCK_CUPS
  HomeUI.Show(self, "Lock", not unlocked)
  local note = HomeUI.Text("win.tournaments.locked"):gsub("{0}", tostring(TournamentHall.UNLOCK_CUPS))
  HomeUI.SetText(self, "Lock/Body/Note", note)
  HomeUI.Show(self, "RankPage", false)
  local hall = self:Hall()
  if unlocked and hall then
    hall:Open(nil)
  elseif hall then
    hall:Close()
  end
end

--- The page's start-up step, called once a frame until it answers true.
function TournamentPage:GetIE()
  return function()
    self:Init()
    return true
  end
end

return TournamentPage
