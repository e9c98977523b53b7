-- A contest's entry button on the home page: the weekly time rank ("TimeRankBtn") or
-- the tournament's ranking ("AdvanceRankBtn"). Shown while the contest runs for the
-- player, with its time left and the player's place; a tap opens its panel through the
-- popup queue. `RankButtons.Init` hands each button its contest's record.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local TimeRankButton = {}
TimeRankButton.__index = TimeRankButton

function TimeRankButton.new()
  return setmetatable({ wired = false }, TimeRankButton)
end

function TimeRankButton:View()
  return self.gameObject:GetComponentOfType("UITimeRankButton")
end

--- The popup each button opens, by the button's name.
local function popupOf(name)
  if name == Native.Defines.NameVal.Button_AdvanceRank then return Native.PopupWindowType.AdvanceRank end
  return Native.PopupWindowType.TimeRank
end

function TimeRankButton:Init(record)
  local view = self:View()
  if not self.wired then
    self.wired = true
    local popup = popupOf(self.gameObject:Name())
    HomeUI.OnClick(self, "", function() Native.SignalBus.OnPushWindow(popup, true, nil) end)
  end
  self.gameObject:SetActive(true)
  view.EndTime = record.endTime or 0
  local own = record.activityInfo and record.activityInfo.selfRank
  HomeUI.SetText(self, "Rank", own and ("#" .. tostring(own.rankNum)) or "")
  if view._activeTimeDown then view._activeTimeDown:Kill(false) end
  view._activeTimeDown = Native.LurvikTools.Instance():DOLoopExec(1, self.gameObject, function()
    HomeUI.SetText(self, "Time", Server.TimeLeft(view.EndTime))
  end, false)
end

return TimeRankButton
