-- The music and sound panel: each switch stores its state ("MusicState",
-- "SoundState": 1 on, 0 off), sets its channel's volume at once and shows ON or OFF;
-- the redeem button opens the redeem-code popup through the popup queue.
local HomeUI = require("Game/Home/HomeUI")

local SettingMusic = {}
SettingMusic.__index = SettingMusic

-- Each switch: its row and its stored key.
local SWITCHES = {
  { row = "Window/Body/Music/MusicSwitch", key = "MusicState" },
  { row = "Window/Body/Sound/SoundSwitch", key = "SoundState" },
}

function SettingMusic.new()
  return setmetatable({ wired = false }, SettingMusic)
end

local Preferences = Native.engine.Preferences

--- A switch is on unless its key holds anything but 1.
local function isOn(key)
  return not Preferences.HasKey(key) or Preferences.GetInt(key, 1) == 1
end

function SettingMusic:Show(switch)
  local on = isOn(switch.key)
  HomeUI.Show(self, switch.row .. "/On", on)
  HomeUI.Show(self, switch.row .. "/Off", not on)
end

function SettingMusic:Flip(switch)
  Preferences.SetInt(switch.key, isOn(switch.key) and 0 or 1)
  Preferences.Save()
  self:Show(switch)
  -- The home page applies both stored switches to the sound channels.
  local home = Native.MainPageController.Instance()
  if home then home:SoundState() end
end

function SettingMusic:Open()
  if not self.wired then
    self.wired = true
    for _, switch in ipairs(SWITCHES) do
      HomeUI.OnToggle(self, switch.row, function() self:Flip(switch) end)
    end
    HomeUI.OnClick(self, "Window/Body/MusicCloseButton", function() self:Close() end)
    HomeUI.OnClick(self, "Window/Body/RedeemButton", function()
      Native.SignalBus.OnPushWindow(Native.PopupWindowType.RedeemCode, true, nil)
    end)
    HomeUI.OnClick(self, "Window/Body/CopyButton", function()
      local login = Native.HttpService.Instance().LoginResult
      if login then Native.LurvikTools.Instance():CopyString2Clipboard(tostring(login.uid)) end
    end)
  end
  for _, switch in ipairs(SWITCHES) do self:Show(switch) end
  local login = Native.HttpService.Instance().LoginResult
  HomeUI.SetText(self, "Window/Body/UserId", HomeUI.Format("settings.player.id", tostring(login and login.uid or "")))
  local launcher = package.loaded["Game/Launcher"]
  local config = launcher and launcher.appConfig or {}
  local version = config.app_version or config.resource_version or ""
  HomeUI.SetText(self, "Window/Body/Version", HomeUI.Format("settings.version", tostring(version)))
  -- On the back key's stack above the menu: Escape closes this panel first.
  local view = self:View()
  if view then view:AddPopupOpenedRecord() end
end

function SettingMusic:View()
  return self.gameObject:GetComponentOfType("UISettingMusicView")
end

--- Hides the panel and takes it off the back key's stack; the menu stays open.
function SettingMusic:Close()
  local view = self:View()
  if view then view:Close() else self.gameObject:SetActive(false) end
end

function SettingMusic:MobileBackDismiss()
  self:Close()
  return true
end

return SettingMusic
