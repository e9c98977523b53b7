-- The battle's exit button and its confirmation: the script gives the view its
-- parts and services and binds the buttons to the view's handlers.
local UISystemBtnView = {}
UISystemBtnView.__index = UISystemBtnView

local Parts = Native.UIParts

function UISystemBtnView.new()
  return setmetatable({}, UISystemBtnView)
end

function UISystemBtnView:Init()
  local view = self.view
  if not view then return end
  local go = self.gameObject
  view._match3Controller = Native.Match3Controller.Instance()
  view._netService = Native.NetService.Instance()
  Parts.OnClick(go, "Exit", function() view:ShowExitPnl() end)
  Parts.OnClick(go, "ExitConfirm/Window/Body/Leave", function() view:ShureExit() end)
  Parts.OnClick(go, "ExitConfirm/Window/Body/Cancel", function() view:OnCancelClick() end)
end

return UISystemBtnView
