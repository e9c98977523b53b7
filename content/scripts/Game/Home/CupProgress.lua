-- The cup-progress widget of the home tab: the player's best cups on the way to the
-- next cup-road step, that step's prizes, and a claim button while a reached step
-- waits. A tap on the widget opens the cup road itself.
local HomeUI = require("Game/Home/HomeUI")
local CupRoad = require("Game/Home/CupRoad")

local CupProgress = {}
CupProgress.__index = CupProgress

local HIGH_LADDER = 3 -- the popup kind of the cup road
local STRIP_DELAY = 0.3

function CupProgress.new()
  return setmetatable({ wired = false, claiming = false }, CupProgress)
end

function CupProgress:View()
  return self.gameObject:GetComponentOfType("UICupProgressView")
end

--- How many cup-road steps `maxCup` has reached that still wait to be claimed.
function CupProgress.GetPrizeItemsCountByCup(_, maxCup)
  local count = 0
  for _, step in ipairs(CupRoad.Steps()) do
    if step.cro <= maxCup and not CupRoad.IsClaimed(step.cro) then count = count + 1 end
  end
  return count
end

--- The step shown: the first reached one waiting, else the next one to reach.
local function shownStep()
  for _, step in ipairs(CupRoad.Steps()) do
    if CupRoad.State(step) == "ready" then return step end
  end
  return CupRoad.NextStep()
end

function CupProgress:ShowBar(step)
  local view = self:View()
  local best = CupRoad.BestCups()
  local target = step and step.cro or best
  local fill = target > 0 and math.min(best / target, 1) or 1
  local bar = view._progressBar
  if bar then bar:SetSizeDelta({ x = math.max(view._maxWidth * fill, 1), y = bar:SizeDelta().y }) end
  local ready = step and CupRoad.State(step) == "ready"
  local value = step and (best .. " / " .. target) or tostring(best)
  HomeUI.SetText(self, "Value", ready and HomeUI.Text("Prize ready!") or value)
end

function CupProgress:Refresh()
  local step = shownStep()
  self:ShowBar(step)
  local strip = self:View()._homeProgressPrizeInfo
  if strip and step then strip:Init({ step }, STRIP_DELAY, false) end
  HomeUI.Show(self, "Strip", step ~= nil)
  local ready = step ~= nil and CupRoad.State(step) == "ready"
  HomeUI.Show(self, "Strip/ClaimButton", ready)
  self:ShowWaiting(strip, ready)
end

--- The number of reached steps that wait, on the claim button, when more than one does.
function CupProgress:ShowWaiting(strip, ready)
  local waiting = ready and CupProgress.GetPrizeItemsCountByCup(nil, CupRoad.BestCups()) or 0
  local count = strip and strip._prizeCountText
  if count then count:SetText(tostring(waiting)) end
  HomeUI.Show(self, "Strip/CountDot", waiting > 1)
  HomeUI.Show(self, "Strip/Count", waiting > 1)
end

function CupProgress:Claim()
  local step = shownStep()
  if self.claiming or not step or CupRoad.State(step) ~= "ready" then return end
  self.claiming = true
  CupRoad.Claim(step.cro, function()
    self.claiming = false
    self:Refresh()
  end)
end

function CupProgress:Init()
  self:Refresh()
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, "Strip/ClaimButton", function() self:Claim() end)
  HomeUI.OnClick(self, "", function()
    local push = Native.SignalBus.OnPushWindow
    if push then push(HIGH_LADDER, true, nil) end
  end)
end

return CupProgress
