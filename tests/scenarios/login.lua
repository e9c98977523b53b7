-- A fresh client logs in to its server at start-up. Run twice on one data folder
-- and one server, the second start finds the same account.
-- luacheck: read globals DataPath
-- The privacy panel asks on the first start only.
local function asksForAgreement() return drive.pressable("AgreeButton") end
drive.waitFor(function()
  return asksForAgreement() or package.loaded["Game/Login"] ~= nil
end, 3)
if asksForAgreement() then drive.tap("AgreeButton") end
drive.waitFor(function()
  local login = package.loaded["Game/Login"]
  return login ~= nil and (login.result ~= nil or login.failure ~= nil)
end, 10)
local login = package.loaded["Game/Login"]
assert(login.failure == nil, "the login fails: " .. tostring(login.failure and login.failure.code))
local info = login.result
assert(type(info.uid) == "string" and info.uid ~= "", "the login names the account")
assert(info.team.create_time ~= nil, "and its team record")
local http = Native.HttpService.Instance()
assert(http.LoginResult.uid == info.uid, "the compiled side reads the same user info")

local seen = DataPath .. "/login-seen.txt"
local earlier = Native.LuaFile.IsExist(seen) and Native.LuaFile.ReadContent(seen) or nil
if earlier and earlier ~= "" then
  assert(earlier == info.uid, "a restarted client keeps its account: " .. earlier .. " then " .. info.uid)
  assert(not info.isNew, "and it is not new")
else
  assert(info.isNew, "the first login makes the account")
  Native.LuaFile.WriteContent(seen, info.uid)
end
