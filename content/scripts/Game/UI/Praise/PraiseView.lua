-- The rate prompt's script: the compiled view leaves its closing here. The prompt
-- takes part in the back key, which closes it before the home page may ask to quit.
-- Closing runs the popup's own close (deactivation, the display event, the queue's
-- next popup, the back key's record) and then removes the prompt.
local PraiseView = {}
PraiseView.__index = PraiseView

function PraiseView.new()
  return setmetatable({}, PraiseView)
end

function PraiseView:Init()
  self.closed = false
  local view = self.gameObject:GetComponentOfType("PraiseView")
  if view then view:AddPopupOpenedRecord() end
end

function PraiseView:Close()
  if self.closed then return end
  self.closed = true
  local view = self.gameObject:GetComponentOfType("PraiseView")
  if view then Native.base(Native.PopupWindow, "Close", view) end
  self.gameObject:DestroyLater()
end

return PraiseView
