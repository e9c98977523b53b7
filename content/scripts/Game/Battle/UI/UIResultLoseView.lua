-- The lose panel of the result screen: the shared result panel's behaviour.
local UIResultPanel = require("Game/Battle/UI/UIResultPanel")

local UIResultLoseView = setmetatable({}, { __index = UIResultPanel })
UIResultLoseView.__index = UIResultLoseView

function UIResultLoseView.new()
  return setmetatable({}, UIResultLoseView)
end

--- Equal scores end as a loss for both sides: the headline says so.
function UIResultLoseView:HeadlineKind() -- luacheck: ignore 212
  local info = Native.BattleInfo
  local user, other = info.UserInfo, info.OpInfo
  if user and other and user:GetScore() == other:GetScore() then return "draw" end
  return "lose"
end

return UIResultLoseView
