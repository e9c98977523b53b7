-- The settings menu: its rows open the music and sound panel, the daily sign-in, the lucky spin, the
-- expressions, the rankings, the community and the language; the cross or the back key
-- closes the menu for good. The sign-in, spin and community rows carry the red dots of their flags.
local HomeUI = require("Game/Home/HomeUI")

local Setting = {}
Setting.__index = Setting

function Setting.new()
  return setmetatable({ wired = false }, Setting)
end

local function raise(name, ...)
  local slot = Native.SignalBus[name]
  if slot then slot(...) end
end

function Setting:Init()
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, "Menu/Window/Body/Rows/SoundButton", function()
    HomeUI.Show(self, "MusicPanel", true)
    local panel = Native.HomeUITools.ScriptOf(self.gameObject, "MusicPanel")
    if panel then panel:Open() end
  end)
  HomeUI.OnClick(self, "Menu/Window/Body/Rows/SignButton", function()
    raise("OnPushWindow", Native.PopupWindowType.Sign, true, nil)
  end)
  HomeUI.OnClick(self, "Menu/Window/Body/Rows/SpinButton", function() raise("OnSpinOpen", true) end)
  HomeUI.OnClick(self, "Menu/Window/Body/Rows/ExpressionButton", function() raise("OnExpressionOpen", true) end)
  HomeUI.OnClick(self, "Menu/Window/Body/Rows/RankButton", function() raise("OnRankViewOpen") end)
  HomeUI.OnClick(self, "Menu/Window/Body/Rows/CommunityButton", function() raise("OnCommunityOpen") end)
  HomeUI.OnClick(self, "Menu/Window/Body/Rows/LanguageButton", function() Setting.OpenLanguage() end)
  HomeUI.OnClick(self, "Menu/Window/Body/MenuCloseButton", function() self:Close() end)
end

--- The language screen, over the home page.
function Setting.OpenLanguage()
  local home = Native.MainPageController.Instance()
  local object = home and home:CreateWindow("LanguageView", home.MainPageTsfm)
  local script = object and Native.HomeUITools.ScriptOf(object, "")
  if script then script:Open() end
end

--- The rows' red dots, from the home page's flags.
function Setting:ShowRedPoints()
  local dots = Native.RedPointManage.Instance()
  if not dots then return end
  HomeUI.Show(self, "Menu/Window/Body/Rows/SignButton/RedPoint", dots._isShowSignRedPoint)
  HomeUI.Show(self, "Menu/Window/Body/Rows/SpinButton/RedPoint", dots._isShowSpinRedPoint)
  HomeUI.Show(self, "Menu/Window/Body/Rows/CommunityButton/RedPoint", dots._isShowCommunityRedPoint)
end

function Setting:View()
  return self.gameObject:GetComponentOfType("UISettingView")
end

function Setting:Open(isPositive)
  self.isPositive = isPositive
  self:ShowRedPoints()
  self.gameObject:SetActive(true)
  -- On the back key's stack, so that Escape closes the menu before it asks to quit.
  local view = self:View()
  if view then view:AddPopupOpenedRecord() end
end

function Setting:Close()
  if self.closed then return end
  self.closed = true
  local view = self:View()
  if view then view:Close() end -- leaves the back key's stack
  self.gameObject:DestroyLater()
end

function Setting:MobileBackDismiss()
  self:Close()
  return true
end

return Setting
