-- From a fresh start to the home page, the game's analytics reach the local report
-- file: the services' start-ups, the client's first start-up step, the login's
-- records with the super properties, and no record holds the analytics app id.
-- luacheck: read globals DataPath
local json = require("rapidjson")

drive.home()
drive.wait(1)

local path = DataPath .. "/reports/analytics.jsonl"
assert(Native.LuaFile.IsExist(path), "the analytics report file exists: " .. path)
local text = Native.LuaFile.ReadContent(path)
local records = {}
for line in text:gmatch("[^\n]+") do records[#records + 1] = json.decode(line) end

local function find(event, test)
  for _, record in ipairs(records) do
    if record.event == event and (test == nil or test(record.properties or {})) then return record end
  end
  return nil
end

assert(find("ta_app_install"), "the first start records the installation")
assert(find("convert_event", function(p) return p.event_id == "SDKAdjustInit" and p.network == "Success" end),
  "the attribution agent's start-up is reported")
assert(find("convert_event", function(p) return p.event_id == "MLCLateStart" end), "and the loading steps")
assert(find("client_start", function(p) return p.client_event_id == "1001" end), "the first start-up step")
local login = find("role_login")
assert(login, "the login is recorded")
local http = Native.HttpService.Instance()
assert(login.account_id == http.LoginResult.uid, "under the player's account")
local start = find("app_start")
assert(start and start.properties.from_deeplink == false, "app_start says no deep link opened the game")
assert(start.properties.session_id ~= nil and start.properties.session_id ~= "", "with the session's id")
local appId = Native.EventAnalyticsManager.Instance().AnalyticsAppId
assert(appId ~= "", "the app id comes from the settings")
assert(not text:find(appId, 1, true), "and it is written nowhere")
