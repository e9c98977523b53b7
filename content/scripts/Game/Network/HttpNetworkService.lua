-- The hall's requests that go over the scripts' own HTTP channel, and one function per
-- answer, named by the request's cmd. Each answer is one text: the server's reply
-- envelope, or the error record of a request that got none ({"code", "error_msg", ...}).
local json = require("rapidjson")

local HttpNetworkService = {}

local MODULE = "Game/Network/HttpNetworkService"
local UNREADABLE = 0

local util

--- The channel of the hall's requests, made on first use.
function HttpNetworkService.Util()
  if not util then util = Native.HttpLuaUtil.Create() end
  return util
end

--- The headers of every later request of the channel, as the login left them.
function HttpNetworkService.SetHeaders(token, version, resVersion)
  HttpNetworkService.Util():SetHeaders({
    "Authorization", "Bearer " .. (token or ""),
    "x-client-os", Native.HttpService.PlatformName(),
    "x-client-version", version or "",
    "x-client-res-version", resVersion or "",
  })
end

--- Posts `body` as JSON to `path`; the answer goes to the function `cmd` of this module.
function HttpNetworkService.Post(path, cmd, body)
  return HttpNetworkService.Util():RequestJson(Native.Defines.HttpVal.Uri .. path, cmd, json.encode(body), MODULE,
    Native.HttpRetryType.TipRetry, Native.HttpRequestType.Single)
end

--- The envelope's data of an answer, or nil with the code and text of the failure.
function HttpNetworkService.Open(text)
  local ok, reply = pcall(json.decode, text)
  if not ok or type(reply) ~= "table" then return nil, UNREADABLE, "unreadable answer" end
  if reply.error_msg ~= nil then return nil, reply.code or UNREADABLE, reply.error_msg end
  if reply.code ~= 200 then return nil, reply.code or UNREADABLE, tostring(reply.data or "") end
  if type(reply.data) ~= "table" then return nil, UNREADABLE, "the answer holds no record" end
  return reply.data
end

--- The basic-info refresh: merged into the user info the login left, then the compiled
--- side hears of it, whether it came or not.
function HttpNetworkService.OnUserBasicInfo(text)
  local data, code, message = HttpNetworkService.Open(text)
  local service = Native.HttpService.Instance()
  if not data then return service:HandleHttpMsg("OnResponseUpdateUserBasicInfo", code, message) end
  local ModelManager = require("Game/Model/ModelManager")
  local info = ModelManager.GetInstance():GetUserInfoData() or {}
  for key, value in pairs(data) do info[key] = value end
  ModelManager.GetInstance():SetUserInfoData(info)
  service:HandleHttpMsg("OnResponseUpdateUserBasicInfo", 200, "")
end

return HttpNetworkService
