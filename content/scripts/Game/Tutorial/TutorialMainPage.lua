-- The training page's script: it shows the player's cups so far on the cup bar, out of
-- the ladder's first reward, and hands a press of play to the tutorial (the view's OnPlay).
local HomeUI = require("Game/Home/HomeUI")

local TutorialMainPage = {}
TutorialMainPage.__index = TutorialMainPage

-- The cups shown after each training battle, and the ladder step the bar leads to.
local CUPS_BY_LEVEL = { [1] = 0, [2] = 30 }
local FIRST_REWARD_CUPS = 60

function TutorialMainPage.new()
  return setmetatable({ wired = false }, TutorialMainPage)
end

function TutorialMainPage:Init()
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, "TrainingPlayButton", function()
    local view = self.gameObject:GetComponentOfType("UITutorialMainPageView")
    if view and view.OnPlay then view.OnPlay() end
  end)
end

--- The page's layout already fills the home page's canvas.
function TutorialMainPage.SetDefaultSize() end

function TutorialMainPage:ShowCups(cups)
  local view = self.gameObject:GetComponentOfType("UITutorialMainPageView")
  local progress = view and view._cupProgress
  if not progress then return end
  local bar = progress._progressBar
  local fill = math.min(cups / FIRST_REWARD_CUPS, 1)
  if bar then bar:SetSizeDelta({ x = math.max(progress._maxWidth * fill, 1), y = bar:SizeDelta().y }) end
  HomeUI.SetText(self, "CupProgress/Value", cups .. " / " .. FIRST_REWARD_CUPS)
end

function TutorialMainPage:Open()
  local level = Native.PersistentService.Instance():LoadTutorialLevel()
  self:ShowCups(CUPS_BY_LEVEL[level] or FIRST_REWARD_CUPS)
  self.gameObject:SetActive(true)
end

function TutorialMainPage:Close()
  self.gameObject:SetActive(false)
end

function TutorialMainPage.ResetEvents() end

return TutorialMainPage
