-- The script side of the instance binding: components that name a manager get
-- their instance tables through these globals; a manager keeps its live instances.
local managers = {}

local function instancesOf(managerName)
  local list = managers[managerName]
  if not list then
    list = {}
    managers[managerName] = list
  end
  return list
end

function CreateScriptInstanceByManager(managerName, scriptPath)
  local class = require(scriptPath)
  local instance = class.new()
  instancesOf(managerName)[instance] = true
  return instance
end

function OnPostCreateScriptInstance(managerName, instance)
  instancesOf(managerName)[instance] = true
end

function DestroyScriptInstanceByManager(managerName, instance)
  instancesOf(managerName)[instance] = nil
end

return { managers = managers }
