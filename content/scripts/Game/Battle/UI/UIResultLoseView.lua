-- The lose panel of the result screen: the shared result panel's behaviour.
local UIResultPanel = require("Game/Battle/UI/UIResultPanel")

local UIResultLoseView = setmetatable({}, { __index = UIResultPanel })
UIResultLoseView.__index = UIResultLoseView

function UIResultLoseView.new()
  return setmetatable({}, UIResultLoseView)
end

return UIResultLoseView
