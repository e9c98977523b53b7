-- The home page's gift button of the rich man: shown while the activity runs or waits
-- to be claimed, with its time left (or "Claim!") and a badge once it can be claimed.
-- A tap opens the rich man's popup through the popup queue.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local RichManButton = {}
RichManButton.__index = RichManButton

function RichManButton.new()
  return setmetatable({ wired = false }, RichManButton)
end

function RichManButton:View()
  return self.gameObject:GetComponentOfType("UIGiftButton")
end

--- The gift button's form for a version-2 activity: its cached entry.
function RichManButton:InitActivityV2(entry, showTime)
  local view = self:View()
  if not self.wired then
    self.wired = true
    HomeUI.OnClick(self, "", function()
      Native.SignalBus.OnPushWindow(Native.PopupWindowType.RichMan, true, nil)
    end)
  end
  local tools = Native.LurvikTools.Instance()
  local function ended() return entry.endTime < tools:GetTimeStamp(false) end
  local open = entry.endTime + (entry.showTime or 0) > tools:GetTimeStamp(false)
  self.gameObject:SetActive(open and showTime)
  if not open then return end
  if view._activeTimeDown then view._activeTimeDown:Kill(false) end
  view._activeTimeDown = tools:DOLoopExec(1, self.gameObject, function()
    HomeUI.SetText(self, "Time", ended() and HomeUI.Text("Claim!") or Server.TimeLeft(entry.endTime))
    view:SetRedPoint(ended())
  end, false)
end

return RichManButton
