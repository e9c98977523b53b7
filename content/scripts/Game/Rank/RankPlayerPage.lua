-- What the two player leaderboards share: the page hooks itself to its list, keeps
-- the player's own row, reloads when a new board arrives, pins the own row while it
-- is out of sight, and shows the kept board at once, asking the server again when it
-- is older than five minutes (or always, for a host that sets `askAlways`). A board
-- module names its compiled page, its request and its time key.
local RankPlayerPage = {}

-- A kept board older than this is asked for again when the page is shown.
local STALE_SECONDS = 5 * 60
-- The events after which the own row is built again.
local INFO_EVENTS = { "OnNickNameChanged", "OnChangeTeamNameNickName", "OnAvataChanged", "OnFlagChanged" }

local function now()
  return Native.LurvikTools.Instance():GetTimeStamp(true)
end

--- Remembers when a board of a new `updateTime` was first shown (under `timeKey`, in
--- the device's seconds): the server's clock and the device's need not agree.
function RankPlayerPage.NoteArrival(timeKey, updateTime)
  local prefs = Native.engine.Preferences
  local stamp = tostring(updateTime)
  if prefs.GetString(timeKey .. "Stamp", "") == stamp then return end
  prefs.SetString(timeKey .. "Stamp", stamp)
  prefs.SetString(timeKey, tostring(now()))
end

--- Whether the board kept under `timeKey` was shown first more than five minutes ago.
function RankPlayerPage.IsStale(timeKey)
  local kept = tonumber(Native.engine.Preferences.GetString(timeKey, "0")) or 0
  return now() - kept >= STALE_SECONDS
end

--- What every leaderboard page does to join its host: hook the page to its list,
--- hear `events` (the page then builds its own row again), and show or hide itself.
local Shared = {}

function Shared.Attach(self, page, events)
  page._httpserver = Native.HttpService.Instance()
  page._pageScroller:SetDelegate(page)
  page._pageScroller:AddVisibilityListener(page)
  self.infoEvents = events
  self.onInfoChange = function() page:InfoChange() end
  for _, name in ipairs(events) do Native.add(Native.SignalBus, name, self.onInfoChange) end
end

function Shared:DoDestroy()
  if not self.onInfoChange then return end
  for _, name in ipairs(self.infoEvents) do Native.remove(Native.SignalBus, name, self.onInfoChange) end
  self.onInfoChange = nil
end

function Shared:Open()
  self.gameObject:SetActive(true)
end

function Shared:Close()
  self.gameObject:SetActive(false)
end

RankPlayerPage.Shared = Shared

--- A page class for one board: { viewType, cacheField, request, timeKey, check }.
function RankPlayerPage.define(board)
  local Page = {}
  Page.__index = Page

  function Page.new()
    return setmetatable({ wired = false }, Page)
  end

  function Page:View()
    return self.gameObject:GetComponentOfType(board.viewType)
  end

  function Page:Cache()
    return self:View()._httpserver[board.cacheField]
  end

  function Page:Init()
    if self.wired then return end
    self.wired = true
    local page = self:View()
    Shared.Attach(self, page, INFO_EVENTS)
    page.resultPlayerRank = page:selfInfo()
    if page._propItemclick then
      Native.add(page._propItemclick, "onClick", function() self:ScrollToOwnRow() end)
    end
  end

  Page.DoDestroy, Page.Open, Page.Close = Shared.DoDestroy, Shared.Open, Shared.Close

  function Page:ShowRank()
    self:View()[board.check](self:View())
  end

  --- The kept board is shown at once; a new one is asked for when there is none, when
  --- it is stale, or whenever the host wants the board as it is now.
  function Page:Check()
    local kept = #self:Cache().rankList > 0
    if kept then self:ShowList() end
    if not kept or self.askAlways or RankPlayerPage.IsStale(board.timeKey) then
      self:View()[board.request](self:View())
    end
  end

  --- The own row's place on the kept board (from 0) and the row, or nil when it is not there.
  function Page:OwnIndex()
    local own = self:View().resultPlayerRank
    if not own then return nil end
    for i, row in ipairs(self:Cache().rankList) do
      if row.uid == own.uid then return i - 1, row end
    end
    return nil
  end

  function Page:ShowList()
    local page = self:View()
    RankPlayerPage.NoteArrival(board.timeKey, self:Cache().updateTime)
    Native.HomeUITools.Show(self.gameObject, "Empty", #self:Cache().rankList == 0)
    page._pageScroller:ReloadData(0)
    self:ShowPinnedRow()
  end

  --- The pinned copy shows the own row as the board has it (or as the login has it
  --- when the board lacks the player); it slides in when the real row is out of sight.
  function Page:ShowPinnedRow()
    local page = self:View()
    local index, found = self:OwnIndex()
    local row = found or page.resultPlayerRank
    if page._propItem and row then page._propItem:ShowPlayerInfo(row, index or -1) end
    local cell = index and page._pageScroller:CellAt(index)
    if not (cell and cell.active) and not page.isShow then page:ShowSelf() end
  end

  function Page:ScrollToOwnRow()
    local index = self:OwnIndex()
    if index then self:View()._pageScroller:ReloadData(index) end
  end

  function Page:InfoChange()
    local page = self:View()
    page.resultPlayerRank = page:selfInfo()
    local _, row = self:OwnIndex()
    if row then
      local own = page.resultPlayerRank
      row.nick_name, row.u_icon, row.t_city, row.t_name = own.nick_name, own.u_icon, own.t_city, own.t_name
      page._pageScroller:RefreshActiveCellViews()
    end
    self:ShowPinnedRow()
  end

  return Page
end

return RankPlayerPage
