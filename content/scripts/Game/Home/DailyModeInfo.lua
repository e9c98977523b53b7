-- The daily mode's information window: one row for each mode on offer today, with the
-- mode's picture and rules, and the time left. Either close button destroys it.
local HomeUI = require("Game/Home/HomeUI")

local DailyModeInfo = {}
DailyModeInfo.__index = DailyModeInfo

function DailyModeInfo.new()
  return setmetatable({}, DailyModeInfo)
end

local function ModeIds()
  local info = Native.HttpService.Instance().InitInfo
  local modes = info and info.modeList
  local ids = {}
  if not modes then return ids end
  for i = 1, #modes do ids[#ids + 1] = modes[i] end
  return ids
end

--- Copies the row template for each mode and fills it from the mode's id entry.
local function FillRows(view)
  local template, parent = view._infoItemTemplate, view._infoItemsParent
  if not (template and parent) then return end
  local loader = Native.ConfigResourceLoader.Instance()
  for _, id in ipairs(ModeIds()) do
    local row = Native.engine.SceneObject.Instantiate(template, parent, false)
    row:SetActive(true)
    local item = row:GetComponentOfType("UIDailyModeInfoItem")
    if item then
      item:Init(loader:GetIdConfig(id))
      view._uIDailyModeInfoItems:Add(item)
    end
  end
end

function DailyModeInfo:Init()
  local view = self.view
  if not view then return end
  -- The window is made hidden: it shows itself, and finds its parts as it wakes.
  view:Open()
  FillRows(view)
  HomeUI.SetText(self, "Window/Body/Note", HomeUI.Text("daily.mode.note"))
  local close = function() self:Close() end
  HomeUI.OnClick(self, "Window/Body/CloseButton", close)
  HomeUI.OnClick(self, "OutClose", close)
end

function DailyModeInfo:Close()
  self.gameObject:DestroyLater()
end

return DailyModeInfo
