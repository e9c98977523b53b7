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

-- The last login's body: asking again with it is how a stale chat address is renewed.
local loginBody = nil

--- Every later request goes under the token a login answered.
local function useToken(token)
  local launcher = package.loaded["Game/Launcher"]
  local versions = launcher and launcher.appConfig or {}
  local version, resVersion = versions.app_version or "1.0.0", versions.resource_version or ""
  service():SetHeaders(token, version, resVersion)
  HttpNetworkService.SetHeaders(token, version, resVersion)
end

function HallMessage.SendRequestGetUserInfoMatch(region, uType, language, platform, deviceId, isLogin)
  loginBody = {
    region = region, uType = uType, language = language, platform = platform, deviceId = deviceId, isLogin = isLogin,
  }
  post(LOGIN_PATH, loginBody, "OnResponseGetUserInfoMatch", function(data)
    ModelManager.GetInstance():SetUserInfoData(data)
    useToken(data.token)
  end)
end

--- Logs in again as the last login did, for the fresh chat address (and ticket) it
--- answers: `onAddress(imUrl)`, or `onFail()` without an answer that carries one. The
--- server issues a new token with it, which every later request then uses; the rest
--- of the account stays as the game holds it. Nothing is retried here: the caller
--- asks again at its own pace.
function HallMessage.RenewChatAddress(onAddress, onFail)
  if not loginBody then return onFail() end
  Native.LibHttpUtil.Create():Post(Native.Defines.HttpVal.Uri .. LOGIN_PATH, json.encode(loginBody), nil,
    function(text)
      local ok, data = pcall(json.decode, text)
      if not ok or type(data) ~= "table" or type(data.imUrl) ~= "string" or type(data.token) ~= "string" then
        return onFail()
      end
      useToken(data.token)
      local info = ModelManager.GetInstance():GetUserInfoData()
      if info then info.token, info.imUrl = data.token, data.imUrl end
      onAddress(data.imUrl)
    end,
    function() onFail() end,
    Native.PostRetryType.NoExtraRetry)
end

--- Goes over the scripts' own channel; its answer reaches HttpNetworkService.OnUserBasicInfo.
function HallMessage.SendRequestUpdateUserBasicInfo()
  HttpNetworkService.Post(BASIC_INFO_PATH, "OnUserBasicInfo", {})
end

return HallMessage
