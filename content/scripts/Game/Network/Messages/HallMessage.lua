-- The hall's requests that the scripts send themselves: the login and the
-- basic-info refresh (the latter over the scripts' own channel). Every one ends by
-- answering the compiled side through HttpService:HandleHttpMsg, with 200 for success.
local json = require("rapidjson")
local ModelManager = require("Game/Model/ModelManager")
local HttpNetworkService = require("Game/Network/HttpNetworkService")

local HallMessage = {}

local LOGIN_PATH = "/UserService/login"
local BASIC_INFO_PATH = "/UserService/getUserBasicInfo"
local UNREADABLE = 0

local function service()
  return Native.HttpService.Instance()
end

--- Posts `body`; a readable answer goes to `onData` before the compiled side hears of it.
local function post(path, body, callbackName, onData)
  local function answer(code, message)
    service():HandleHttpMsg(callbackName, code, message or "")
  end
  Native.LibHttpUtil.Create():Post(Native.Defines.HttpVal.Uri .. path, json.encode(body), nil,
    function(text)
      local ok, data = pcall(json.decode, text)
      if not ok or type(data) ~= "table" then return answer(UNREADABLE, "unreadable answer") end
      onData(data)
      answer(200)
    end,
    answer,
    Native.PostRetryType.TipRetry)
end

function HallMessage.SendRequestGetUserInfoMatch(region, uType, language, platform, deviceId, isLogin)
  local body = {
    region = region, uType = uType, language = language, platform = platform, deviceId = deviceId, isLogin = isLogin,
  }
  post(LOGIN_PATH, body, "OnResponseGetUserInfoMatch", function(data)
    ModelManager.GetInstance():SetUserInfoData(data)
    local launcher = package.loaded["Game/Launcher"]
    local versions = launcher and launcher.appConfig or {}
    local version, resVersion = versions.app_version or "1.0.0", versions.resource_version or ""
    service():SetHeaders(data.token, version, resVersion)
    HttpNetworkService.SetHeaders(data.token, version, resVersion)
  end)
end

--- Goes over the scripts' own channel; its answer reaches HttpNetworkService.OnUserBasicInfo.
function HallMessage.SendRequestUpdateUserBasicInfo()
  HttpNetworkService.Post(BASIC_INFO_PATH, "OnUserBasicInfo", {})
end

return HallMessage
