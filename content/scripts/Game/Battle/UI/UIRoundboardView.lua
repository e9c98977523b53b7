-- The round board: one cell per round of the battle, the rounds played filled in,
-- the round being played lit up.
local UIRoundboardView = {}
UIRoundboardView.__index = UIRoundboardView

local Parts = Native.UIParts
local CELLS = 5

function UIRoundboardView.new()
  return setmetatable({ count = CELLS }, UIRoundboardView)
end

local function cell(self, i, gray, blue, highlight)
  local path = "Round" .. i
  Parts.SetActive(self.gameObject, path .. "/Gray", gray)
  Parts.SetActive(self.gameObject, path .. "/Blue", blue)
  Parts.SetActive(self.gameObject, path .. "/BlueHighlight", highlight)
end

function UIRoundboardView:Init()
  for i = 1, CELLS do cell(self, i, true, false, false) end
end

function UIRoundboardView:SetRoundCount(count)
  self.count = math.max(0, math.min(count, CELLS))
  for i = 1, CELLS do Parts.SetActive(self.gameObject, "Round" .. i, i <= self.count) end
end

function UIRoundboardView:SetRound(roundNum)
  for i = 1, self.count do
    cell(self, i, i > roundNum, i <= roundNum, i == roundNum)
  end
end

return UIRoundboardView
