-- The win streak's lost battles: the wins in a row so far, a heart for each loss still
-- allowed, and the lock after the last one.
local HomeUI = require("Game/Home/HomeUI")

local WinStreakLose = {}
WinStreakLose.__index = WinStreakLose

local LOCKED = 1
local HEARTS = 3

function WinStreakLose.new()
  return setmetatable({}, WinStreakLose)
end

function WinStreakLose:Init(record)
  local info = record.activityInfo
  HomeUI.SetText(self, "Wins", HomeUI.Format("streak.wins.in.row", info.winCount or 0))
  local losses = info.failCount or 0
  for i = 1, HEARTS do
    HomeUI.SetText(self, "Hearts/Heart" .. i, i <= HEARTS - losses and "❤" or "🖤")
  end
  HomeUI.Show(self, "Locked", info.winsType == LOCKED)
end

return WinStreakLose
