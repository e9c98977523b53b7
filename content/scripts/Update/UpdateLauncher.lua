-- The updater phase. It asks the server which app version it offers, records the
-- content version it leaves installed, and reports the server configuration to the
-- compiled side once: when the server has answered, or after a short wait without.
local json = require("rapidjson")

local UpdateLauncher = {}

local appConfig = {}
local finished = nil
local reported = false
local answered = false
local waited = 0
local offeredAppVersion = nil

local VERSION_FILE = "resource.json"
local DEFAULT_SERVER = "http://127.0.0.1:18080"
local SERVER_INFO_PATH = "/RegionService/getServerInfo"
-- A server that does not answer within this many seconds offers nothing: start-up goes on.
local ASK_SECONDS = 5

local function server()
  return appConfig.server or DEFAULT_SERVER
end

local function serverConfig()
  return {
    server = server(),
    resource_version = appConfig.resource_version,
    app_version = offeredAppVersion,
  }
end

local function askServerInfo()
  local function done() answered = true end
  Native.LibHttpUtil.Create():Post(server() .. SERVER_INFO_PATH, "{}", nil,
    function(text)
      local ok, info = pcall(json.decode, text or "")
      if ok and type(info) == "table" and type(info.version) == "string" then
        offeredAppVersion = info.version
      end
      done()
    end,
    done,
    Native.PostRetryType.NoExtraRetry)
end

local function recordInstalledVersion()
  if not appConfig.resource_version then return end
  local text = json.encode({ resource_version = appConfig.resource_version })
  Native.LuaFile.WriteContent(DataPath .. "/" .. VERSION_FILE, text)
end

function UpdateLauncher.DoStart(appConfigText)
  local ok, decoded = pcall(json.decode, appConfigText or "")
  appConfig = (ok and type(decoded) == "table") and decoded or {}
  reported, answered, waited, offeredAppVersion = false, false, 0, nil
  askServerInfo()
end

function UpdateLauncher.SetFinishedCallback(callback)
  finished = callback
end

function UpdateLauncher.DoUpdate(deltaTime)
  if reported or not finished then return end
  waited = waited + (deltaTime or 0)
  if not answered and waited < ASK_SECONDS then return end
  reported = true
  -- The content the game needs comes with the app: nothing to download.
  recordInstalledVersion()
  finished(json.encode(serverConfig()))
end

function UpdateLauncher.DoLateUpdate() end

function UpdateLauncher.DoDestroy()
  finished = nil
end

return UpdateLauncher
