-- The season-end popup: the ended season's cups, the prizes they earned (collected
-- from the server, which lowers the cups to the new season's start and grants them;
-- they fly home) and the welcome to the new season. The popup queue opens it with the
-- season's record. Closing it before collecting leaves the season to settle later.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local SeasonEnd = {}
SeasonEnd.__index = SeasonEnd

local BODY = "Window/Body/"
local NEW_SEASON_GRANT = 31 -- the grant's source, a commodity type
local PAGES = { "Info", "Prizes", "NewSeason" }

function SeasonEnd.new()
  return setmetatable({ wired = false, closed = false }, SeasonEnd)
end

function SeasonEnd:View()
  return self.gameObject:GetComponentOfType("UISeasonEndView")
end

function SeasonEnd:Init()
  if self.wired then return end
  self.wired = true
  local view = self:View()
  view._seasonInfoView = HomeUI.Find(self, BODY .. "Info")
  view._seasonPrizeView = HomeUI.Find(self, BODY .. "Prizes")
  view._NewseasonView = HomeUI.Find(self, BODY .. "NewSeason")
  view.PrizeParent = HomeUI.Find(self, BODY .. "Prizes/List"):GetTransform()
  view.uISeasonCardViewTemplate = HomeUI.Find(self, BODY .. "Templates/Cell"):GetComponentOfType("UISeasonCardView")
  HomeUI.OnClick(self, BODY .. "Info/ToPrizes", function() self:ShowPage("Prizes") end)
  HomeUI.OnClick(self, BODY .. "Prizes/Collect", function() self:Collect() end)
  HomeUI.OnClick(self, BODY .. "NewSeason/GoOn", function() self:Close() end)
  HomeUI.OnClick(self, BODY .. "CloseButton", function() self:Close() end)
  HomeUI.Localize(self, {
    [BODY .. "Title"] = "season.end.title",
    [BODY .. "Info/Note"] = "season.end.note",
    [BODY .. "Info/ToPrizes/Face/Caption"] = "season.end.see.prizes",
    [BODY .. "Prizes/YourPrize"] = "season.end.prize",
    [BODY .. "Prizes/Collect/Face/Caption"] = "season.end.collect",
    [BODY .. "NewSeason/GoOn/Face/Caption"] = "season.end.go.on",
  })
end

--- The number of the season a record names ("S12"), or nil.
local function seasonNumber(info)
  return tonumber(tostring(info.id or ""):match("%d+"))
end

function SeasonEnd:ShowPage(name)
  for _, page in ipairs(PAGES) do HomeUI.Show(self, BODY .. page, page == name) end
end

--- The ended season's record (the queue's, else the one `Check` found), or nothing:
--- without one there is nothing to show.
function SeasonEnd:ShowSeason(record, isPositive)
  local view = self:View()
  record = record or SeasonEnd.pending
  SeasonEnd.pending = nil
  if not record or not record.activityInfo then return self:Close() end
  self.record = record
  Native.base(Native.PopupWindow, "Open", view, isPositive)
  view:AddPopupOpenedRecord()
  local info = record.activityInfo
  local number = seasonNumber(info)
  HomeUI.SetText(self, BODY .. "Info/Season",
    number and HomeUI.Format("season.end.over", number) or HomeUI.Text("season.end.title"))
  HomeUI.SetText(self, BODY .. "Info/Cups", HomeUI.Format("season.end.cups", info.maxCrown or 0))
  for _, prize in ipairs(Server.Elements(info.rewardList)) do
    local object = Native.engine.SceneObject.Instantiate(HomeUI.Find(self, BODY .. "Templates/Cell"),
      view.PrizeParent, false)
    object:SetActive(true)
    local cell = object:GetComponentOfType("UISeasonCardView")
    -- The cell's picture, cup and name are its own children.
    local function part(path, kind) return Native.HomeUITools.Find(object, path):GetComponentOfType(kind) end
    cell._prizeImg, cell._cupImg = part("Prize", "UiImage"), part("Cup", "UiImage")
    cell._NameText = part("Name", "UiText")
    cell:Init(prize)
  end
  self:ShowPage("Info")
end

function SeasonEnd:Collect()
  if self.collecting then return end
  self.collecting = true
  Server.Call("/SeasonResetService/resetSeason", {}, function(answer)
    self.collecting = false
    if self.closed or not Server.Alive(self.gameObject) then return end
    Server.Fly(answer, NEW_SEASON_GRANT)
    local bus = Native.SignalBus
    if answer.cup and bus.OnCrownFromServer then bus.OnCrownFromServer(answer.cup) end
    local info = self.record.activityInfo
    HomeUI.SetText(self, BODY .. "NewSeason/Welcome", HomeUI.Format("season.end.welcome", info.joinCrown or ""))
    HomeUI.SetText(self, BODY .. "NewSeason/NewCups", HomeUI.Format("season.end.start", answer.cup or 0))
    self:ShowPage("NewSeason")
  end, function() self.collecting = false end)
end

function SeasonEnd:MobileBackDismiss()
  self:Close()
  return true
end

function SeasonEnd:Close()
  if self.closed then return end
  self.closed = true
  Native.base(Native.PopupWindow, "Close", self:View())
  self.gameObject:Destroy()
end

--- Asks the server whether a season ended for the player and, when one did, queues its popup.
function SeasonEnd.Check()
  Server.Quiet("/SeasonResetService/getPlayerSeason", function(record)
    local bus = Native.SignalBus
    if not record.activityInfo or not bus.OnPushWindow then return end
    -- The queue carries native records only: the popup takes this script table from here.
    SeasonEnd.pending = record
    bus.OnPushWindow(Native.PopupWindowType.SeasonEnd, false, nil)
    -- An automatic popup waits for the queue's next opening; once the home page's own
    -- popups have had their turn, this answer opens it.
    local home = Native.MainPageController.Instance()
    if home and home:IsInitFinish() and bus.OpenWindow then bus.OpenWindow() end
  end)
end

return SeasonEnd
