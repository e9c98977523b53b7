-- The cup road popup: a row a step with its cups and prizes; a reached step that is
-- not yet claimed offers its claim, which the server grants. The close button ends the
-- popup, and the popup queue goes on.
local HomeUI = require("Game/Home/HomeUI")
local CupRoad = require("Game/Home/CupRoad")
local FeatureLessons = require("Game/Tutorial/FeatureLessons")

local HighLadder = {}
HighLadder.__index = HighLadder

local BODY = "Window/Body/"
local LIST = BODY .. "Steps/Body/Viewport/Content"
local ICONS = { [1] = "icon_coin", [4] = "icon_spin", [5] = "icon_superspin" }

function HighLadder.new()
  return setmetatable({ rows = {}, claiming = false, wired = false }, HighLadder)
end

function HighLadder:View()
  return self.gameObject:GetComponentOfType("UIHighLadderViewNew")
end

--- The picture of a prize: perks by the perk art, other goods by the home art.
local function prizeSprite(id)
  local loader = Native.ConfigResourceLoader.Instance()
  local row = loader:GetIdConfig(id)
  local icon = row and row.icon or ICONS[id]
  if not icon then return nil end
  if id > 200 and id < 300 then return Native.PerksStock.Icon(icon) end
  return Native.PerksStock.HomeIcon(icon)
end

function HighLadder:Copy(template, parent)
  local original = HomeUI.Find(self, BODY .. "Templates/" .. template)
  local copy = Native.engine.SceneObject.Instantiate(original, parent:GetTransform(), false)
  copy:SetActive(true)
  return { gameObject = copy }
end

--- One prize ({id, count}) under `parent`: its picture and count.
function HighLadder:AddPrize(parent, prize)
  local item = self:Copy("Prize", parent)
  HomeUI.SetSprite(item, "Icon", prizeSprite(prize.id))
  HomeUI.SetText(item, "Count", "x" .. prize.count)
end

--- The seasons of the cup ladder: the table's rows of the season kind, each an item.
local SEASON_KIND = 2
function HighLadder:AddSeasons()
  local rows = Native.ConfigDataManager.Instance():HighLadder()
  self.seasons = {}
  for i = 0, (rows and rows.Count or 0) - 1 do
    if rows[i].n_type == SEASON_KIND then
      local item = self:Copy("SeasonItem", HomeUI.Find(self, LIST))
      local script = item.gameObject:GetComponentOfType("UILengerItemBaseView"):ScriptTable()
      self.seasons[#self.seasons + 1] = { row = rows[i], script = script }
    end
  end
end

function HighLadder:ShowSeasons()
  local best = CupRoad.BestCups()
  for _, season in ipairs(self.seasons or {}) do
    season.script:Show(season.row, best, function(parent, prize) self:AddPrize(parent, prize) end)
  end
end

function HighLadder:AddRow(step)
  local row = self:Copy("Row", HomeUI.Find(self, LIST))
  HomeUI.SetText(row, "Cups", step.cro)
  local prizes = HomeUI.Find(row, "Prizes")
  for _, prize in ipairs(step.prize) do self:AddPrize(prizes, prize) end
  -- Each step's button is named by its cups, so that taps find the one meant.
  row.claim = "Claim" .. step.cro
  HomeUI.Find(row, "ClaimButton"):SetName(row.claim)
  HomeUI.OnClick(row, row.claim, function() self:Claim(step) end)
  self.rows[step.cro] = row
end

function HighLadder:ShowState(step)
  local row = self.rows[step.cro]
  local state = CupRoad.State(step)
  HomeUI.Show(row, row.claim, state == "ready")
  HomeUI.Show(row, "Claimed", state == "claimed")
  HomeUI.Show(row, "Lock", state == "locked")
end

function HighLadder:Refresh()
  HomeUI.SetText(self, BODY .. "Best", HomeUI.Format("cup.road.best", CupRoad.BestCups()))
  self:ShowSeasons()
  for _, step in ipairs(CupRoad.Steps()) do self:ShowState(step) end
end

function HighLadder:Claim(step)
  if self.claiming or CupRoad.State(step) ~= "ready" then return end
  self.claiming = true
  local view = self:View()
  CupRoad.Claim(step.cro, function(granted)
    self.claiming = false
    if granted then view._getPrizeCup = step.cro end
    self:Refresh()
    if granted then FeatureLessons.CupRoadClaimed(self, step.cro) end
    local home = Native.MainPageController.Instance()
    local cups = home and home.HomePagePresenter and home.HomePagePresenter:GetCupProgressView()
    if cups then cups:Refresh() end
  end)
end

function HighLadder:Init(isPositive)
  local view = self:View()
  view._maxCup = CupRoad.BestCups()
  view._canShowHomeRolePopTip = isPositive
  if not self.wired then
    self.wired = true
    self:AddSeasons()
    for _, step in ipairs(CupRoad.Steps()) do self:AddRow(step) end
    HomeUI.OnClick(self, BODY .. "CloseButton", function() self:Close() end)
  end
  self:Refresh()
  -- On the back key's stack, so that Escape closes the road before it asks to quit.
  view:AddPopupOpenedRecord()
  FeatureLessons.CupRoadShown(self)
end

function HighLadder:Close()
  self:View():Close()
  FeatureLessons.CupRoadClosed(self)
end

function HighLadder:MobileBackDismiss()
  self:Close()
  return true
end

return HighLadder
