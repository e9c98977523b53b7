-- The player bar at the top of the home page: avatar, name, cups and coins; the gear
-- opens the settings, the coins' plus goes to the shop. The bar follows the totals the
-- server reports, a new name and the settings button's red dot.
local HomeUI = require("Game/Home/HomeUI")

local UserBar = {}
UserBar.__index = UserBar

function UserBar.new()
  return setmetatable({ wired = false }, UserBar)
end

function UserBar:Refresh()
  local login = Native.HttpService.Instance().LoginResult
  if not login then return end
  local team = login.team or {}
  HomeUI.SetText(self, "Nick", login.nickName or "")
  HomeUI.SetText(self, "Cups/Value", team.g_cup or 0)
  HomeUI.SetText(self, "Coins/Value", team.coin or 0)
end

-- The hub events the bar listens to while it lives.
local LISTENED = { "OnCoinFadeChanged", "OnCroemFadeChanged", "OnNickNameChanged", "OnSetSettingRedPointState" }

function UserBar:Listen()
  local bus = Native.SignalBus
  self.handlers = {
    OnCoinFadeChanged = function() self:Refresh() end,
    OnCroemFadeChanged = function() self:Refresh() end,
    OnNickNameChanged = function() self:Refresh() end,
    OnSetSettingRedPointState = function(shown) HomeUI.Show(self, "SettingButton/RedPoint", shown) end,
  }
  for _, name in ipairs(LISTENED) do Native.add(bus, name, self.handlers[name]) end
end

function UserBar:DoDestroy()
  if not self.handlers then return end
  for _, name in ipairs(LISTENED) do Native.remove(Native.SignalBus, name, self.handlers[name]) end
  self.handlers = nil
end

-- Seconds the best-cups note stays up.
local TIP_SECONDS = 2

--- Pressing the cups pops a note with the player's best cups.
function UserBar:ShowBestCups()
  local login = Native.HttpService.Instance().LoginResult
  local tipObject = HomeUI.Find(self, "CupTip")
  local tip = tipObject and tipObject:GetComponentOfType("UICommonPopTip")
  if not (login and tip) then return end
  local best = (login.team or {}).max_cup or 0
  tip:Show(string.gsub(HomeUI.Text("home.cups.best"), "{0}", tostring(best)), nil, TIP_SECONDS)
end

function UserBar:Init()
  self:Refresh()
  if self.wired then return end
  self.wired = true
  self:Listen()
  HomeUI.OnClick(self, "SettingButton", function()
    local open = Native.SignalBus.OnSettingOpen
    if open then open(true) end
  end)
  HomeUI.OnClick(self, "Cups", function() self:ShowBestCups() end)
  HomeUI.OnClick(self, "Coins/Plus", function()
    local buy = Native.SignalBus.OnNavigationBuyCoin
    if buy then buy() end
  end)
end

return UserBar
