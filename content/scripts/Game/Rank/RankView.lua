-- The ranking screen: its tabs show one leaderboard page at a time, and a page loads
-- its board the first time it is shown while the screen lives. The player opens it to
-- see where everyone stands now, so each page asks the server then, over the rows it
-- kept (names, teams and cups of others change while they are kept).
local HomeUI = require("Game/Home/HomeUI")

local RankView = {}
RankView.__index = RankView

-- The tabs in order, with the page each shows and the flag that it was loaded.
local TABS = {
  { tab = "GlobalTab", page = "_globalRankPage", loaded = "_globalRankIsLoad" },
  { tab = "CountryTab", page = "_countryRankPage", loaded = "_countryRankIsLoad" },
  { tab = "TeamTab", page = "_teamRankPage", loaded = "_teamRankIsLoad" },
}
local TAB_ROOT = "Window/Body/Tabs/"

function RankView.new()
  return setmetatable({ wired = false, current = nil }, RankView)
end

function RankView:View()
  return self.gameObject:GetComponentOfType("UIRankView")
end

function RankView:Init()
  if self.wired then return end
  self.wired = true
  local view = self:View()
  for i, entry in ipairs(TABS) do
    local page = view[entry.page]
    if page then
      page:Init()
      local script = page:ScriptTable()
      if script then script.askAlways = true end
    end
    HomeUI.OnToggle(self, TAB_ROOT .. entry.tab, function(isOn)
      if isOn then self:SelectPage(i) end
    end)
  end
  HomeUI.OnClick(self, "Window/Body/BackButton", function() self:Close() end)
end

--- Shows page `index` alone, its tab lit; the page loads on its first showing.
function RankView:SelectPage(index)
  local view = self:View()
  for i, entry in ipairs(TABS) do
    local chosen = i == index
    HomeUI.Show(self, TAB_ROOT .. entry.tab .. "/Selected", chosen)
    local toggle = view[entry.page == "_globalRankPage" and "_globalToggleGroup"
      or entry.page == "_countryRankPage" and "_countryToggleGroup" or "_teamToggleGroup"]
    if toggle then toggle:SetIsOnWithoutNotify(chosen) end
    local page = view[entry.page]
    if page then
      if chosen then page:Open() else page:Close() end
    end
  end
  self.current = index
  local entry = TABS[index]
  if not view[entry.loaded] and view[entry.page] then
    view[entry.loaded] = true
    view[entry.page]:ShowRank()
  end
end

function RankView:Open()
  self:Init()
  self.gameObject:SetActive(true)
  self:SelectPage(self.current or 1)
  -- On the back key's stack (it leaves with the view), so that Escape closes the rankings
  -- before it asks to quit.
  local view = self:View()
  if view then view:AddPopupOpenedRecord() end
end

function RankView:MobileBackDismiss()
  self:Close()
  return true
end

function RankView:Close()
  self.gameObject:DestroyLater()
end

return RankView
