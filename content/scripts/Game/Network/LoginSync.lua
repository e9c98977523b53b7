-- The login-sync document: the answers of several reads in one (the init info, the
-- shop, the login gift, the season, the stage ladder, the invite record, both activity
-- lists, the season pass, the ladder event) and the season road. The compiled
-- HttpService keeps it and answers those reads from it without asking the server, so a
-- screen that must see what changed since fetches the document again.
local json = require("rapidjson")

local LoginSync = {}

local SYNC_PATH = "/UserService/loginSync"
local SUCCESS = 200

local function http()
  return Native.HttpService.Instance()
end

--- Hands the server's answer (its data text) over as the session's document. A text
--- that is no document is refused with an error line: the earlier document stays, and
--- without one every read asks the server itself.
function LoginSync.Hand(dataText)
  local document = ('{"code":%d,"data":%s}'):format(SUCCESS, dataText ~= "" and dataText or "null")
  local ok, why = pcall(function() http():HandleLoginSync(document) end)
  if not ok then Native.PLDebug.LogError("the login-sync document is unreadable: " .. tostring(why)) end
  return ok
end

--- Fetches the document and hands it over; `onDone(detail)` then has its members as a
--- table, or nil when no readable document came.
function LoginSync.Fetch(onDone)
  Native.LibHttpUtil.Create():Post(Native.Defines.HttpVal.Uri .. SYNC_PATH, "{}", nil,
    function(text)
      local ok, detail = pcall(json.decode, text)
      if not ok or type(detail) ~= "table" or not LoginSync.Hand(text) then return onDone(nil) end
      onDone(detail)
    end,
    function() onDone(nil) end,
    Native.PostRetryType.TipRetry)
end

--- True while the session holds a document, so that its reads answer from it.
function LoginSync.Held()
  local document = http().LuaLoginSyncData
  return document ~= nil and document.data ~= nil
end

return LoginSync
