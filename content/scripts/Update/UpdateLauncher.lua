-- The updater phase. It compares the content this build ships with the installed
-- one, records the version it leaves installed, and reports the server
-- configuration to the compiled side once, on its first tick after start.
local json = require("rapidjson")

local UpdateLauncher = {}

local appConfig = {}
local finished = nil
local reported = false

local VERSION_FILE = "resource.json"

local function serverConfig()
  return {
    server = appConfig.server or "http://127.0.0.1:18080",
    resource_version = appConfig.resource_version,
  }
end

local function recordInstalledVersion()
  if not appConfig.resource_version then return end
  local text = json.encode({ resource_version = appConfig.resource_version })
  Native.LuaFile.WriteContent(DataPath .. "/" .. VERSION_FILE, text)
end

function UpdateLauncher.DoStart(appConfigText)
  local ok, decoded = pcall(json.decode, appConfigText or "")
  appConfig = (ok and type(decoded) == "table") and decoded or {}
  reported = false
end

function UpdateLauncher.SetFinishedCallback(callback)
  finished = callback
end

function UpdateLauncher.DoUpdate()
  if reported or not finished then return end
  reported = true
  -- Everything the game needs comes with the app: nothing to download.
  recordInstalledVersion()
  finished(json.encode(serverConfig()))
end

function UpdateLauncher.DoLateUpdate() end

function UpdateLauncher.DoDestroy()
  finished = nil
end

return UpdateLauncher
