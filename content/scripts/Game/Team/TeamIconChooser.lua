-- The emblem chooser: each cell shows one emblem and tells the hub its name when
-- tapped (the founding screen and the editor listen); the choice closes the chooser,
-- as do the cross and the back key.
local HomeUI = require("Game/Home/HomeUI")
local TeamScreens = require("Game/Team/TeamScreens")

local TeamIconChooser = {}
TeamIconChooser.__index = TeamIconChooser

local GRID = "Window/Body/Grid/"

function TeamIconChooser.new()
  return setmetatable({ wired = false }, TeamIconChooser)
end

function TeamIconChooser:Init()
  for i, name in ipairs(TeamScreens.ICONS) do
    local cell = HomeUI.Find(self, GRID .. "Icon" .. i)
    if cell then cell:GetComponentOfType("UITeamIconIteamView"):Init(name) end
  end
  if self.wired then return end
  self.wired = true
  local view = self.gameObject:GetComponentOfType("UITeamIconChoosePanelView")
  view:AddPopupOpenedRecord()
  HomeUI.OnClick(self, "Window/Body/CloseButton", function() self:Close() end)
  self.onChoose = function() self:Close() end
  Native.add(Native.SignalBus, "OnChooseIcon", self.onChoose)
end

function TeamIconChooser:Close()
  if self.closed then return end
  self.closed = true
  local view = self.gameObject:GetComponentOfType("UITeamIconChoosePanelView")
  view:OnRemovePopupOpenedRecord()
  self.gameObject:DestroyLater()
end

function TeamIconChooser:MobileBackDismiss()
  self:Close()
  return true
end

function TeamIconChooser:DoDestroy()
  if self.onChoose then Native.remove(Native.SignalBus, "OnChooseIcon", self.onChoose) end
end

return TeamIconChooser
