-- The friend battle's search screen: its presenter runs the search itself and hands
-- the battle link to this script, which opens and closes it as the normal search does.
local BattleSocket = require("Game/Network/BattleSocket")

local UISearchFriendPresenter = {}
UISearchFriendPresenter.__index = UISearchFriendPresenter

function UISearchFriendPresenter.new()
  return setmetatable({}, UISearchFriendPresenter)
end

--- Opens the battle link for the search; without an address only the robot can answer.
function UISearchFriendPresenter:OpenLink(url) -- luacheck: ignore 212
  if url and url ~= "" then BattleSocket.Open(url) end
end

--- The search ends without a battle: the link goes with it, and the player is free
--- to take challenges again.
function UISearchFriendPresenter:CloseLink() -- luacheck: ignore 212
  Native.HttpService.Instance().CanMatch = true
  BattleSocket.Close()
end

return UISearchFriendPresenter
