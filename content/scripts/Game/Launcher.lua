-- The game phase's bridge: from here the scripts own the flow. It keeps the two
-- configurations the compiled start-up hands over and ticks the game's modules.
local json = require("rapidjson")
require("Game/ScriptInstances")
local Login = require("Game/Login")
local ConfigLoading = require("Game/Config/ConfigLoading")
local HomeEntry = require("Game/Home/HomeEntry")

local Launcher = {}

local function decode(text)
  local ok, value = pcall(json.decode, text or "")
  return (ok and type(value) == "table") and value or {}
end

Launcher.appConfig = {}
Launcher.serverConfig = {}
Launcher.started = false
Launcher.elapsed = 0

function Launcher.DoStart(appConfigText, serverConfigText)
  Launcher.appConfig = decode(appConfigText)
  Launcher.serverConfig = decode(serverConfigText)
  Launcher.started = true
  -- The outside services: analytics first, then the build identity for crash reports;
  -- this build's advert network is the on-screen simulator.
  local adAgent = Native.ISADAgent
  adAgent.SimulatorAttached = true -- luacheck: ignore 122
  Native.EventAnalyticsManager.Instance():StartAnalytics()
  local configured = Native.SignalBus.OnAppSetConfigComplete
  if configured then configured(appConfigText or "{}") end
  ConfigLoading.Start()
  Login.Start(Launcher.serverConfig)
end

function Launcher.DoUpdate(deltaTime)
  Launcher.elapsed = Launcher.elapsed + deltaTime
  HomeEntry.Update(Login, ConfigLoading)
end

function Launcher.DoLateUpdate() end

function Launcher.DoDestroy()
  Launcher.started = false
end

return Launcher
