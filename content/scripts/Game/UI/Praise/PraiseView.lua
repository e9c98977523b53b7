-- The rate prompt's script: the compiled view leaves its closing here. Closing
-- runs the popup's own close (deactivation, the display event, the queue's next
-- popup) and then removes the prompt.
local PraiseView = {}
PraiseView.__index = PraiseView

function PraiseView.new()
  return setmetatable({}, PraiseView)
end

function PraiseView:Init()
  self.closed = false
end

function PraiseView:Close()
  if self.closed then return end
  self.closed = true
  local view = self.gameObject:GetComponentOfType("PraiseView")
  if view then Native.base(Native.PopupWindow, "Close", view) end
  self.gameObject:DestroyLater()
end

return PraiseView
