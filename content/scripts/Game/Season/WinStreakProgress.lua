-- The win streak's bar: wins so far over the wins of the last step, grown by the
-- compiled resize routine.
local HomeUI = require("Game/Home/HomeUI")

local WinStreakProgress = {}
WinStreakProgress.__index = WinStreakProgress

local GROW_SECONDS = 0.5

function WinStreakProgress.new()
  return setmetatable({ value = 0, max = 1 }, WinStreakProgress)
end

function WinStreakProgress:View()
  return self.gameObject:GetComponentOfType("UIWinStreakProgress")
end

function WinStreakProgress:Init()
  local view = self:View()
  local bar = HomeUI.Find(self, "Bar")
  view._progressRtsfm = bar:GetTransform()
  view._minWidth = 0
  view._maxWidth = self.gameObject:GetTransform():SizeDelta().x
end

function WinStreakProgress:Size(val, max)
  local view = self:View()
  local share = max > 0 and math.min(val / max, 1) or 0
  view._progress = share
  return { x = view._minWidth + share * (view._maxWidth - view._minWidth), y = view._progressRtsfm:SizeDelta().y }
end

function WinStreakProgress:SetText(val, max)
  HomeUI.SetText(self, "Value", val .. " / " .. max)
end

function WinStreakProgress:SetDefProgre(max, val)
  self.value, self.max = val, max
  self:View()._progressRtsfm:SetSizeDelta(self:Size(val, max))
  self:SetText(val, max)
end

function WinStreakProgress:Grow(val, max, needCallback)
  local view = self:View()
  self.value, self.max = val, max
  self:SetText(val, max)
  view:StartTweenMoveToPos(view._progressRtsfm:SizeDelta(), self:Size(val, max), GROW_SECONDS, needCallback)
end

function WinStreakProgress:SetData(val, max) self:Grow(val, max, true) end

function WinStreakProgress:SetDataWithoutCallback(val, max) self:Grow(val, max, false) end

function WinStreakProgress:GetProgress()
  return self:View()._progress
end

return WinStreakProgress
