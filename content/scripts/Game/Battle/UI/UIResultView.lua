-- The result screen's script: a win or a loss opens the result stage; a friend
-- battle has its own result panel with the rematch offer, over the chat link, which
-- the battle scene opens for it; without that panel it falls back to the result stage.
local UIResultView = {}
UIResultView.__index = UIResultView

function UIResultView.new()
  return setmetatable({}, UIResultView)
end

function UIResultView:Init()
  self.shown = false
end

local function show(self, win)
  if self.shown or not self.view then return end
  self.shown = true
  self.view:ShowResultView(win)
end

function UIResultView:ShowWin() show(self, true) end
function UIResultView:ShowLose() show(self, false) end

local FRIEND_PANEL = "UIFriendMatchResultView"

--- The friend battle's panel under the result screen, ready to show; nil without one.
local function friendPanel(self)
  local loader = Native.BattleResourceLoader.Instance()
  local object = loader:CreateUI(FRIEND_PANEL, self.view:GetSceneObject():GetTransform())
  return object and object:GetComponentOfType(FRIEND_PANEL)
end

function UIResultView:ShowFriendResult()
  local user = Native.BattleInfo.UserInfo
  local win = user ~= nil and user.IsWin
  if self.shown or not self.view then return end
  local panel = friendPanel(self)
  if not panel then return show(self, win) end
  self.shown = true
  self.view:Open()
  -- The rematch answers travel over the chat link, which the home page stopped.
  Native.ChatSocketManager.Instance():StartSocket()
  panel.OnComplete = function()
    Native.MainPageScene.BackFromBattle(win)
    local back = Native.SignalBus.OnResult
    if back then back() end
  end
  panel:Init()
  panel:Open()
end

return UIResultView
