-- The training page's script: it shows the player's cups so far and hands a press of
-- play to the tutorial (the view's OnPlay).
local HomeUI = require("Game/Home/HomeUI")

local TutorialMainPage = {}
TutorialMainPage.__index = TutorialMainPage

-- The cups shown after each training battle.
local CUPS_BY_LEVEL = { [1] = 0, [2] = 30 }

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

function TutorialMainPage:Open()
  local level = Native.PersistentService.Instance():LoadTutorialLevel()
  HomeUI.SetText(self, "Cups/Value", CUPS_BY_LEVEL[level] or 60)
  self.gameObject:SetActive(true)
end

function TutorialMainPage:Close()
  self.gameObject:SetActive(false)
end

function TutorialMainPage.ResetEvents() end

return TutorialMainPage
