-- One step of the win streak's ladder: its prize and the wins in a row it needs; ticked
-- once claimed, lit while it is the next to claim.
local HomeUI = require("Game/Home/HomeUI")
local Goods = require("Game/Home/Goods")

local WinStreakStep = {}
WinStreakStep.__index = WinStreakStep

function WinStreakStep.new()
  return setmetatable({ index = 0 }, WinStreakStep)
end

function WinStreakStep:Init(info, index)
  self.index = index
  local step = Goods.Elements(info.rewardList)[index]
  if not step then return end
  HomeUI.SetSprite(self, "Icon", Goods.Sprite(step.id))
  HomeUI.SetText(self, "Count", "x" .. step.count)
  HomeUI.SetText(self, "Wins", HomeUI.Format(step.level == 1 and "streak.win.one" or "streak.win.many", step.level))
  self:UpdateItemState(info)
end

function WinStreakStep:UpdateItemState(info)
  local claimed = info.receiveStatus or 0
  HomeUI.Show(self, "Got", self.index <= claimed)
  HomeUI.Show(self, "Now", self.index == claimed + 1)
end

return WinStreakStep
