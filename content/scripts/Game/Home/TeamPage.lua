-- The Team tab: its page is laid out whole; start-up only has to name it ready.
local TeamPage = {}
TeamPage.__index = TeamPage

function TeamPage.new()
  return setmetatable({ ready = false }, TeamPage)
end

function TeamPage:Init()
  self.ready = true
end

--- The page's start-up step, called once a frame until it answers true.
function TeamPage:GetIE()
  return function()
    self:Init()
    return true
  end
end

return TeamPage
