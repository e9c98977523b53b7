-- The friend battle's search screen: the normal search screen's look, run by its own
-- compiled presenter, whose script only opens and closes the battle link.
local function copy(value)
  if type(value) ~= "table" then return value end
  local out = {}
  for key, inner in pairs(value) do out[key] = copy(inner) end
  return out
end

local screen = copy(require("layouts.search.SearchScreen"))
screen.name = "FriendSearchScreen"
screen.components = {
  { type = "LuaObjectBehaviour", LuaScriptPath = "Game/Search/UISearchFriendPresenter" },
  { type = "UISearchFriendPresenter" },
}
return screen
