-- The Books tab: its page is laid out whole; start-up only has to name it ready.
local BooksPage = {}
BooksPage.__index = BooksPage

function BooksPage.new()
  return setmetatable({ ready = false }, BooksPage)
end

function BooksPage:Init()
  self.ready = true
end

--- The page's start-up step, called once a frame until it answers true.
function BooksPage:GetIE()
  return function()
    self:Init()
    return true
  end
end

return BooksPage
