-- The home page's win-streak button: the time left of the week's streak, and a badge
-- while a reached step waits to be claimed. A tap opens the streak's popup through the
-- popup queue; the button reads the streak again whenever the home page shows.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local WinStreakButton = {}
WinStreakButton.__index = WinStreakButton

local ACTIVITY = 13

function WinStreakButton.new()
  return setmetatable({ wired = false }, WinStreakButton)
end

function WinStreakButton:View()
  return self.gameObject:GetComponentOfType("UIWinStreakBtn")
end

function WinStreakButton:Init()
  local view = self:View()
  if not self.wired then
    self.wired = true
    view:ListenCloseVictory()
    HomeUI.OnClick(self, "", function()
      Native.SignalBus.OnPushWindow(Native.PopupWindowType.WinStreak, true, nil)
    end)
  end
  self:Fetch()
end

--- Reads the streak quietly: a failure leaves the button as it was.
function WinStreakButton:Fetch()
  Server.Quiet("/MatchActivityService/getActivityInfo", function(answer)
    for _, record in ipairs(answer.activityList or {}) do
      if record.activityId == ACTIVITY then return self:Show(record) end
    end
  end)
end

function WinStreakButton:Show(record)
  if not Server.Alive(self.gameObject) then return end
  local view = self:View()
  view._uIWinStreakactive = record
  local info = record.activityInfo
  local step = Server.Elements(info.rewardList)[(info.receiveStatus or 0) + 1]
  HomeUI.Show(self, "RedPoint", step ~= nil and info.winCount >= step.level)
  if view._winActiveBtnTimeDown then view._winActiveBtnTimeDown:Kill(false) end
  local tools = Native.LurvikTools.Instance()
  view._winActiveBtnTimeDown = tools:DOLoopExec(1, self.gameObject, function()
    HomeUI.SetText(self, "Time", Server.TimeLeft(record.endTime))
  end, false)
end

function WinStreakButton:Close()
  self.gameObject:SetActive(false)
end

--- The popup closed: the streak may have changed.
function WinStreakButton:CloseVictoryView()
  self:Fetch()
end

return WinStreakButton
