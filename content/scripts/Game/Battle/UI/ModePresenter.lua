-- The play-mode panel: its window names and explains each mode of the battle and
-- its special element, one row each, in the order the battle's set-up lists them.
local ModePresenter = {}
ModePresenter.__index = ModePresenter

local Parts = Native.UIParts
local ROWS = 4
-- The window's parts sit in the body of its panel.
local WINDOW = "InfoView/Window/Body/"

function ModePresenter.new()
  return setmetatable({}, ModePresenter)
end

local function text(key)
  return Native.LurvikTools.Instance():GetLocalizedString(key, "")
end

--- The text keys of the battle's rules that have a name: modes first, then the element.
local function ruleKeys()
  local keys = {}
  local function add(prefix, id)
    local key = prefix .. "." .. tostring(id)
    local name = text(key .. ".name")
    if name ~= "" and name ~= key .. ".name" then keys[#keys + 1] = key end
  end
  local net = Native.NetService.Instance()
  local modes = net.ModeDatas
  if modes then
    for i = 0, modes.Count - 1 do add("mode", modes[i].id) end
  end
  local ok, element = pcall(function() return net.UnusualData.id end)
  if ok and element and element ~= 0 then add("element", element) end
  return keys
end

function ModePresenter:Fill()
  local root = self.gameObject
  local keys = ruleKeys()
  Parts.SetText(root, WINDOW .. "Title", text("mode.panel.title"))
  for i = 1, ROWS do
    local key = keys[i]
    Parts.SetActive(root, WINDOW .. "Name" .. i, key ~= nil or i == 1)
    Parts.SetActive(root, WINDOW .. "Desc" .. i, key ~= nil or i == 1)
    if key then
      Parts.SetText(root, WINDOW .. "Name" .. i, text(key .. ".name"))
      Parts.SetText(root, WINDOW .. "Desc" .. i, text(key .. ".desc"))
    elseif i == 1 then
      Parts.SetText(root, WINDOW .. "Name1", "")
      Parts.SetText(root, WINDOW .. "Desc1", text("mode.panel.none"))
    end
  end
end

function ModePresenter:Show(shown)
  if shown then self:Fill() end
  Parts.SetActive(self.gameObject, "InfoView", shown)
end

function ModePresenter:Init()
  local root = self.gameObject
  Parts.OnClick(root, "Info", function() self:Show(true) end)
  Parts.OnClick(root, WINDOW .. "Close", function() self:Show(false) end)
  self:Show(false)
end

return ModePresenter
