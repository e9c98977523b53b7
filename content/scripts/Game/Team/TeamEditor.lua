-- The team editor: the founder changes the description, the emblem and whether the
-- team is open; the name stays. A refusal stays on the screen with its reason.
local HomeUI = require("Game/Home/HomeUI")
local TeamScreens = require("Game/Team/TeamScreens")

local TeamEditor = {}
TeamEditor.__index = TeamEditor

local BODY = "Window/Body/"

function TeamEditor.new()
  return setmetatable({ wired = false, busy = false }, TeamEditor)
end

function TeamEditor:View()
  return self.gameObject:GetComponentOfType("UITeamInfoEditView")
end

function TeamEditor:Init()
  if self.wired then return end
  self.wired = true
  TeamScreens.WireField(self, BODY .. "DescInput")
  self:View():AddPopupOpenedRecord()
  HomeUI.OnClick(self, BODY .. "CloseButton", function() self:Close() end)
  HomeUI.OnClick(self, BODY .. "SaveButton", function() self:Save() end)
  HomeUI.OnClick(self, BODY .. "IconButton", function()
    Native.MainPageController.Instance():OpenEditTeamInfo(true, nil)
  end)
  HomeUI.OnClick(self, BODY .. "TypeButton", function()
    local view = self:View()
    view._teamType = view._teamType == 1 and 0 or 1
    self:ShowType()
  end)
  self.onChooseIcon = function(name)
    self.icon = name
    self:ShowIcon()
  end
  Native.add(Native.SignalBus, "OnChooseIcon", self.onChooseIcon)
end

function TeamEditor:DoDestroy()
  if self.onChooseIcon then Native.remove(Native.SignalBus, "OnChooseIcon", self.onChooseIcon) end
end

function TeamEditor:ShowIcon()
  HomeUI.SetSprite(self, BODY .. "IconButton/Icon", Native.ConfigResourceLoader.Instance():GetTeamIconImage(self.icon))
end

function TeamEditor:ShowType()
  HomeUI.SetText(self, BODY .. "TypeButton/Face/Caption", TeamScreens.TypeName(self:View()._teamType))
end

function TeamEditor:ChangInfo(team)
  local view = self:View()
  view._teamInfo = team
  view._teamType = team.t_type == 0 and 0 or 1
  view._selectCupNumber = team.t_check
  self.icon = team.t_icon ~= "" and team.t_icon or "flag1"
  HomeUI.SetText(self, BODY .. "Name", team.t_name)
  HomeUI.Find(self, BODY .. "DescInput"):GetComponentOfType("InputField"):SetText(team.t_desc or "")
  HomeUI.SetText(self, BODY .. "Note", "")
  self:ShowIcon()
  self:ShowType()
end

function TeamEditor:Save()
  local view = self:View()
  local team = view._teamInfo
  if self.busy or not team then return end
  self.busy = true
  local desc = HomeUI.Find(self, BODY .. "DescInput"):GetComponentOfType("InputField"):Text()
  TeamScreens.Update({ name = team.t_name, info = desc, icon = self.icon, open = view._teamType,
    check = view._selectCupNumber }, function()
    self.busy = false
    self:Close()
  end, function(code)
    self.busy = false
    if self.gameObject:IsAlive() then HomeUI.SetText(self, BODY .. "Note", TeamScreens.Refusal(code)) end
  end)
end

function TeamEditor:Close()
  if self.closed then return end
  self.closed = true
  self:View():OnRemovePopupOpenedRecord()
  self.gameObject:DestroyLater()
end

function TeamEditor:MobileBackDismiss()
  self:Close()
  return true
end

return TeamEditor
