-- The open book's progress bar: "stuck/all" over a bar that grows to its new value.
-- The bar moves a little every frame ("DoUpdate") until it is there; the count counts
-- up with it.
local HomeUI = require("Game/Home/HomeUI")

local PageProgress = {}
PageProgress.__index = PageProgress

local SECONDS = 0.5
local MIN_FILL = 32 -- pixels

function PageProgress.new()
  return setmetatable({ shown = 0, target = 0, max = 0 }, PageProgress)
end

local function bar(self) return self.gameObject:GetComponentOfType("UIbookPageStickersProg") end

--- Grows to `val` of `max`: at once the first time, smoothly after.
function PageProgress:Show(val, max)
  local first = self.max == 0
  self.target, self.max = math.min(val, max), max
  local progress = bar(self)
  progress._progressRtsfm = progress._progressRtsfm or HomeUI.Find(self, "Bar/Fill"):GetTransform()
  progress._progressText = progress._progressText or HomeUI.Find(self, "Bar/Label"):GetComponentOfType("UiText")
  progress._isFinishProgess = self.target >= max and max > 0
  if first then self.shown = self.target end
  self:Draw()
end

function PageProgress:Width(value)
  local progress = bar(self)
  if self.max <= 0 then return progress._minWidth end
  return progress._minWidth + value / self.max * (progress._maxWidth - progress._minWidth)
end

function PageProgress:Draw()
  local progress = bar(self)
  local rect = progress._progressRtsfm
  if not rect then return end
  local size, width = rect:SizeDelta(), self:Width(self.shown)
  rect:SetSizeDelta({ x = width, y = size.y })
  -- A sliced bar narrower than its rounded ends would draw them anyway.
  rect:Owner():SetActive(width >= MIN_FILL)
  progress._progress = self.max > 0 and self.shown / self.max or 0
  if progress._progressText then
    progress._progressText:SetText(("%d/%d"):format(math.floor(self.shown + 0.5), self.max))
  end
end

--- Each frame: a step towards the target, and the bar's events once it is there.
function PageProgress:DoUpdate()
  if self.shown == self.target then return end
  local step = math.max(self.max, 1) / (SECONDS * 60)
  if self.shown < self.target then
    self.shown = math.min(self.target, self.shown + step)
  else
    self.shown = math.max(self.target, self.shown - step)
  end
  self:Draw()
  if self.shown ~= self.target then return end
  local progress = bar(self)
  local done = progress._isFinishProgess and progress.OnProgressComplete or progress.OnProgressUpdata
  progress._isFinishProgess = false
  if done then done() end
end

return PageProgress
