-- The Team tab: the lock screen until teams open, then the bar of its three screens
-- (the team chat, the list of teams, the search) over the chat for a player in a team
-- or the list for one without. It switches whenever the hub says that the player
-- joined, left or changed a team (a founding is a change).
local TeamScreens = require("Game/Team/TeamScreens")
local HomeUI = require("Game/Home/HomeUI")
local TeamTopToggle = require("Game/Team/TeamTopToggle")

local TeamPage = {}
TeamPage.__index = TeamPage

local REFRESH_EVENTS = { "OnTeamLeave", "OnJoinTeam", "OnCheckTeamState", "OnUnlockTeam" }
local TAB = 1 -- the tab's place on the bottom bar
local UNLOCK_BUTTON = "Lock/Body/UnlockButton"

-- Required when used: the lessons reach the home page, which holds this tab.
local function lessons() return require("Game/Tutorial/FeatureLessons") end

function TeamPage.new()
  return setmetatable({ ready = false }, TeamPage)
end

local function component(page, path, class)
  local found = HomeUI.Find(page, path)
  return found and found:GetComponentOfType(class)
end

--- The page's compiled side, which holds its screens.
function TeamPage:Presenter()
  return self.gameObject:GetComponentOfType("UITeamPagePresenter")
end

function TeamPage:Init()
  if self.ready then return end
  self.ready = true
  TeamScreens.Install()
  self.onChange = function() self:Refresh() end
  TeamTopToggle.Wire(self, function(index) self:ShowTab(index) end)
  for _, name in ipairs(REFRESH_EVENTS) do Native.add(Native.SignalBus, name, self.onChange) end
  HomeUI.OnClick(self, UNLOCK_BUTTON, function()
    TeamScreens.Unlock()
    lessons().TeamUnlocked(self)
  end)
  self.onTab = function(page)
    if page == TAB then lessons().TeamShown(self) end
  end
  Native.add(Native.SignalBus, "OnSelectTabPage", self.onTab)
  self:Refresh()
end

function TeamPage:DoDestroy()
  if not self.onChange then return end
  for _, name in ipairs(REFRESH_EVENTS) do Native.remove(Native.SignalBus, name, self.onChange) end
  Native.remove(Native.SignalBus, "OnSelectTabPage", self.onTab)
end

--- Shows the one screen that fits the player's team state.
function TeamPage:Refresh()
  local unlocked = TeamScreens.Unlocked() and not TeamScreens.awaitingUnlock
  local inTeam = TeamScreens.OwnTid() ~= 0
  HomeUI.Show(self, "Lock", not unlocked)
  HomeUI.Show(self, "TopToggle", unlocked)
  if not unlocked then
    HomeUI.Show(self, "Teams", false)
    HomeUI.Show(self, "Chat", false)
    return self:Presenter()._teamLockView:Init()
  end
  self:ShowTab(inTeam and TeamTopToggle.CHAT or TeamTopToggle.TEAMS, true)
end

--- Shows the screen of tab `index` of the bar; `entering` (the team state changed)
--- joins the team's chat room.
function TeamPage:ShowTab(index, entering)
  local inTeam = TeamScreens.OwnTid() ~= 0
  if index == TeamTopToggle.CHAT and not inTeam then index = TeamTopToggle.TEAMS end
  TeamTopToggle.Select(self, index, inTeam)
  local chat = index == TeamTopToggle.CHAT
  HomeUI.Show(self, "Chat", chat)
  HomeUI.Show(self, "Teams", not chat)
  if chat then
    local list = component(self, "Chat/ChatList", "UITeamChatListView")
    list:Init()
    if entering then list:EnterChatRoom() end
    return
  end
  HomeUI.Show(self, "Teams/Create", false)
  HomeUI.Show(self, "Teams/Search", index == TeamTopToggle.SEARCH)
  -- A member founds no second team.
  HomeUI.Show(self, "Teams/CreateButton", index == TeamTopToggle.TEAMS and not inTeam)
  component(self, "Teams/TeamList", "UITeamTeamListView"):Init()
end

--- The page's start-up step, called once a frame until it answers true.
function TeamPage:GetIE()
  return function()
    self:Init()
    return true
  end
end

return TeamPage
