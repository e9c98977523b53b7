-- The win streak's prize panel: the next step's prize and its claim, or how many more
-- wins it needs; after the last step, that the streak is complete.
local HomeUI = require("Game/Home/HomeUI")
local Goods = require("Game/Home/Goods")

local WinStreakPrize = {}
WinStreakPrize.__index = WinStreakPrize

function WinStreakPrize.new()
  return setmetatable({ wired = false }, WinStreakPrize)
end

function WinStreakPrize:View()
  return self.gameObject:GetComponentOfType("UIWinStreakGetPrize")
end

function WinStreakPrize:Init()
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, "Claim", function()
    local view = self:View()
    if view.OnClickPrize then view.OnClickPrize(self.gameObject:GetTransform()) end
  end)
end

function WinStreakPrize:Open() self.gameObject:SetActive(true) end

function WinStreakPrize:Close() self.gameObject:SetActive(false) end

function WinStreakPrize:UPdataPrize(info)
  self:View()._activityInfo = info
  local step = Goods.Elements(info.rewardList)[(info.receiveStatus or 0) + 1]
  local ready = step ~= nil and info.winCount >= step.level
  HomeUI.Show(self, "Icon", step ~= nil)
  HomeUI.Show(self, "Claim", ready)
  HomeUI.Show(self, "Next", not ready)
  if not step then
    HomeUI.SetText(self, "Count", "")
    HomeUI.SetText(self, "Next", HomeUI.Text("streak.complete"))
    return
  end
  HomeUI.SetSprite(self, "Icon", Goods.Sprite(step.id))
  HomeUI.SetText(self, "Count", "x" .. step.count)
  local more = step.level - info.winCount
  HomeUI.SetText(self, "Next", HomeUI.Format(more == 1 and "streak.more.one" or "streak.more.many", more))
end

return WinStreakPrize
