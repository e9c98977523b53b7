-- The spin popup's way in: the home page asks the scripts to open "UISpinsView" (the
-- settings menu's spin row, the red dot's spins). The scripts answer with the compiled
-- wheel popup, made from its layout on the home page's popup layer; its close lets the
-- home page's popup queue move on.
local Spins = {}

Spins.LAYOUT = "UISpinView"
Spins.REQUEST = "UISpinsView"

--- Opens the wheel popup; false when the home page or its layout is not there.
function Spins.Open(isPositive)
  local home = Native.MainPageController.Instance()
  if not home then return false end
  local object = home:CreateWindow(Spins.LAYOUT, home.MainPageTsfm)
  local view = object and object:GetComponentOfType("UISpinView")
  local queue = home.WindowManager
  if not view then
    if queue then queue:CloseAndCheckNext() end
    return false
  end
  view.OnClosed = function()
    if queue then queue:CloseAndCheckNext() end
  end
  view:Init()
  view:Open(isPositive)
  return true
end

--- Registers the opener with the scripts' UI manager.
function Spins.Register()
  local UIMgr = require("Game/UI/Base/UIMgr")
  UIMgr.GetInstance():RegisterPopup(Spins.REQUEST, function(isPositive) Spins.Open(isPositive) end)
end

return Spins
