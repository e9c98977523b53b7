-- The configuration manager: the game's tables by their script names. Each table is
-- read once from "Configs/<name>.json" (an array of rows) and kept; its rows are
-- keyed by position, 1 up, in the file's order, so GetKeys gives them sorted.
local json = require("rapidjson")

local ConfigManager = {}
ConfigManager.__index = ConfigManager

local TableMethods = {}
TableMethods.__index = TableMethods

--- The row positions, ascending.
function TableMethods:GetKeys()
  local keys = {}
  for i = 1, #self do keys[i] = i end
  return keys
end

--- The first row whose `column` (default "id") equals `value`, or nil.
function TableMethods:GetRow(value, column)
  column = column or "id"
  for i = 1, #self do
    if self[i][column] == value then return self[i] end
  end
  return nil
end

local instance

function ConfigManager.GetInstance()
  if not instance then instance = setmetatable({ tables = {} }, ConfigManager) end
  return instance
end

local function ReadRows(name)
  local text = Native.ResourceTools.LoadAssetBytes("Configs/" .. name .. ".json")
  if not text then return nil end
  local ok, rows = pcall(json.decode, text)
  if not ok or type(rows) ~= "table" then
    print("ConfigManager: Configs/" .. name .. ".json is not a JSON array: " .. tostring(rows))
    return nil
  end
  return rows
end

--- The table object of `name` (rows by position, with GetKeys), or nil when there is none.
function ConfigManager:GetConfig(name)
  local config = self.tables[name]
  if config == nil then
    local rows = ReadRows(name)
    if not rows then return nil end
    config = setmetatable({}, TableMethods)
    for i, row in ipairs(rows) do config[i] = row end
    self.tables[name] = config
  end
  return config
end

--- The rows of `name` as a plain sequence.
function ConfigManager:GetConfigAsArray(name)
  local config = self:GetConfig(name)
  if not config then return nil end
  local rows = {}
  for i = 1, #config do rows[i] = config[i] end
  return rows
end

return ConfigManager
