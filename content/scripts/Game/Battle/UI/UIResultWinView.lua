-- The win panel of the result screen: the shared result panel's behaviour.
local UIResultPanel = require("Game/Battle/UI/UIResultPanel")

local UIResultWinView = setmetatable({}, { __index = UIResultPanel })
UIResultWinView.__index = UIResultWinView

function UIResultWinView.new()
  return setmetatable({}, UIResultWinView)
end

return UIResultWinView
