-- The home page's button of the super sale: shown while the sale runs for a player past
-- its cup gate, with the time left; a tap opens the sale's popup through the popup
-- queue. When the sale runs out the button hides.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local SuperSaleButton = {}
SuperSaleButton.__index = SuperSaleButton

-- The best cups a player needs to see the sale, as the shop's banner asks.
SuperSaleButton.CUP_GATE = 350

function SuperSaleButton.new()
  return setmetatable({ wired = false }, SuperSaleButton)
end

function SuperSaleButton:View()
  return self.gameObject:GetComponentOfType("UIGiftButton")
end

--- Whether the player's best cups pass the sale's gate.
function SuperSaleButton.PastGate()
  local login = Native.HttpService.Instance().LoginResult
  local team = login and login.team
  return team ~= nil and (team.max_cup or 0) >= SuperSaleButton.CUP_GATE
end

--- The gift button's form for a version-2 activity: its cached entry.
function SuperSaleButton:InitActivityV2(entry, showTime)
  local view = self:View()
  if not self.wired then
    self.wired = true
    HomeUI.OnClick(self, "", function()
      Native.SignalBus.OnPushWindow(Native.PopupWindowType.SuperSale, true, nil)
    end)
  end
  local tools = Native.LurvikTools.Instance()
  local function running() return entry.endTime > tools:GetTimeStamp(false) end
  local shown = showTime and running() and SuperSaleButton.PastGate()
  self.gameObject:SetActive(shown)
  if view._activeTimeDown then view._activeTimeDown:Kill(false) end
  view._activeTimeDown = nil
  if not shown then return end
  view._activeTimeDown = tools:DOLoopExec(1, self.gameObject, function()
    if not running() then
      if view._activeTimeDown then view._activeTimeDown:Kill(false) end
      return self.gameObject:SetActive(false)
    end
    HomeUI.SetText(self, "Time", Server.TimeLeft(entry.endTime))
  end, false)
end

return SuperSaleButton
