-- The Team tab: the lock screen until teams open, then the team list for a player
-- without a team or the team chat for one in a team. It switches whenever the hub
-- says that the player joined, left or changed a team (a founding is a change).
local TeamScreens = require("Game/Team/TeamScreens")
local HomeUI = require("Game/Home/HomeUI")

local TeamPage = {}
TeamPage.__index = TeamPage

local REFRESH_EVENTS = { "OnTeamLeave", "OnJoinTeam", "OnCheckTeamState", "OnUnlockTeam" }

function TeamPage.new()
  return setmetatable({ ready = false }, TeamPage)
end

local function component(page, path, class)
  local found = HomeUI.Find(page, path)
  return found and found:GetComponentOfType(class)
end

function TeamPage:Init()
  if self.ready then return end
  self.ready = true
  TeamScreens.Install()
  self.onChange = function() self:Refresh() end
  for _, name in ipairs(REFRESH_EVENTS) do Native.add(Native.SignalBus, name, self.onChange) end
  self:Refresh()
end

function TeamPage:DoDestroy()
  if not self.onChange then return end
  for _, name in ipairs(REFRESH_EVENTS) do Native.remove(Native.SignalBus, name, self.onChange) end
end

--- Shows the one screen that fits the player's team state.
function TeamPage:Refresh()
  local unlocked, inTeam = TeamScreens.Unlocked(), TeamScreens.OwnTid() ~= 0
  HomeUI.Show(self, "Lock", not unlocked)
  HomeUI.Show(self, "Teams", unlocked and not inTeam)
  HomeUI.Show(self, "Chat", unlocked and inTeam)
  if not unlocked then
    component(self, "Lock", "UITeamLockView"):Init()
  elseif inTeam then
    local chat = component(self, "Chat/ChatList", "UITeamChatListView")
    chat:Init()
    chat:EnterChatRoom()
  else
    HomeUI.Show(self, "Teams/Create", false)
    component(self, "Teams/TeamList", "UITeamTeamListView"):Init()
  end
end

--- The page's start-up step, called once a frame until it answers true.
function TeamPage:GetIE()
  return function()
    self:Init()
    return true
  end
end

return TeamPage
