-- The Shop tab: its page is laid out whole; start-up only has to name it ready.
local ShopPage = {}
ShopPage.__index = ShopPage

function ShopPage.new()
  return setmetatable({ ready = false }, ShopPage)
end

function ShopPage:Init()
  self.ready = true
end

--- The page's start-up step, called once a frame until it answers true.
function ShopPage:GetIE()
  return function()
    self:Init()
    return true
  end
end

return ShopPage
