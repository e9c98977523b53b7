-- The profile's server calls, and what follows a stored change: the login's record
-- takes the new value, and the hub tells the screens that show it.
local ProfileRequests = {}

local function raise(name, ...)
  local slot = Native.SignalBus[name]
  if slot then slot(...) end
end

local function service()
  return Native.HttpService.Instance()
end

--- Stores a new nickname; `onDone` runs once the server kept it.
function ProfileRequests.ChangeNickName(name, onDone, onFail)
  local param = Native.SChangeNickNameParam()
  param.nickName = name
  service():ChangeNickName(param, function()
    local login = service().LoginResult
    if login then login.nickName = name end
    raise("OnNickNameChanged")
    if onDone then onDone() end
  end, function()
    if onFail then onFail() end
  end)
end

--- Stores a new avatar and flag (either may be nil to keep it).
function ProfileRequests.ChangeIconFlag(avatar, flag, onDone, onFail)
  local param = Native.SIconFlagParam()
  param.avatar = avatar
  param.frame = flag
  service():ChangeIconFlag(param, function()
    local login = service().LoginResult
    if login then
      if avatar then login.icon = avatar end
      if flag then
        login.city = flag
        service().FlagName = flag
      end
    end
    if avatar then raise("OnAvataChanged") end
    if flag then raise("OnFlagChanged") end
    if onDone then onDone() end
  end, function()
    if onFail then onFail() end
  end)
end

--- A player's public numbers (`onDone` receives the record).
function ProfileRequests.GeneralInfo(uid, onDone, onFail)
  local param = Native.SOtherInfo()
  param.matchUid = uid
  service():RequestUserGeneralInfo(param, onDone, function()
    if onFail then onFail() end
  end)
end

return ProfileRequests
