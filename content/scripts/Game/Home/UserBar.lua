-- The player bar at the top of the home page: avatar, name, cups and coins.
local UserBar = {}
UserBar.__index = UserBar

function UserBar.new()
  return setmetatable({}, UserBar)
end

function UserBar:Init()
  self.info = Native.HttpService.Instance().LoginResult
end

return UserBar
