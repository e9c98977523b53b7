-- The founding screen: a name (as typed), a description, an emblem from the icon
-- chooser and whether the team is open to all; founding costs coins. A refusal stays
-- on the screen with its reason.
local HomeUI = require("Game/Home/HomeUI")
local TeamScreens = require("Game/Team/TeamScreens")

local TeamCreate = {}
TeamCreate.__index = TeamCreate

function TeamCreate.new()
  return setmetatable({ wired = false, busy = false }, TeamCreate)
end

function TeamCreate:View()
  return self.gameObject:GetComponentOfType("UITeamTeamCreateView")
end

local function text(self, path)
  return HomeUI.Find(self, path):GetComponentOfType("InputField"):Text()
end

function TeamCreate:Init()
  if not self.wired then
    self.wired = true
    TeamScreens.WireField(self, "Body/NameInput")
    TeamScreens.WireField(self, "Body/DescInput")
    HomeUI.OnClick(self, "Body/BackButton", function() self.gameObject:SetActive(false) end)
    HomeUI.OnClick(self, "Body/TypeButton", function()
      local view = self:View()
      view._teamType = view._teamType == 1 and 0 or 1
      self:ShowType()
    end)
    HomeUI.OnClick(self, "Body/IconButton", function()
      Native.MainPageController.Instance():OpenEditTeamInfo(true, nil)
    end)
    HomeUI.OnClick(self, "Body/FoundButton", function() self:Create() end)
    self.onChooseIcon = function(name)
      if not self.gameObject:IsAlive() then return end
      self:View()._teamIconName = name
      self:ShowIcon()
    end
    Native.add(Native.SignalBus, "OnChooseIcon", self.onChooseIcon)
  end
  self:ResetUI()
end

function TeamCreate:DoDestroy()
  if self.onChooseIcon then Native.remove(Native.SignalBus, "OnChooseIcon", self.onChooseIcon) end
end

function TeamCreate:ShowIcon()
  HomeUI.SetSprite(self, "Body/IconButton/Icon",
    Native.ConfigResourceLoader.Instance():GetTeamIconImage(self:View()._teamIconName))
end

function TeamCreate:ShowType()
  HomeUI.SetText(self, "Body/TypeButton/Face/Caption", TeamScreens.TypeName(self:View()._teamType))
end

function TeamCreate:ResetUI()
  HomeUI.SetText(self, "Body/Note", "")
  HomeUI.SetText(self, "Body/FoundButton/Face/Caption", HomeUI.Format("team.found.price", TeamScreens.CREATE_COINS))
  self:ShowIcon()
  self:ShowType()
end

function TeamCreate:Create()
  if self.busy then return end
  local view = self:View()
  local name = text(self, "Body/NameInput")
  if name:match("^%s*$") then
    HomeUI.SetText(self, "Body/Note", TeamScreens.Refusal(4309))
    return
  end
  self.busy = true
  TeamScreens.Create({ name = name, info = text(self, "Body/DescInput"), icon = view._teamIconName,
    open = view._teamType, check = view._selectCupNumber }, function()
    self.busy = false
    if self.gameObject:IsAlive() then self.gameObject:SetActive(false) end
  end, function(code)
    self.busy = false
    if self.gameObject:IsAlive() then HomeUI.SetText(self, "Body/Note", TeamScreens.Refusal(code)) end
  end)
end

return TeamCreate
