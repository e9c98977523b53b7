-- The result screen's script: a win or a loss opens the result stage; a friend
-- battle's result is the same stage with the own outcome.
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

function UIResultView:ShowFriendResult()
  local user = Native.BattleInfo.UserInfo
  show(self, user ~= nil and user.IsWin)
end

return UIResultView
