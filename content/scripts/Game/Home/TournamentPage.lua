-- The Tournament tab: its page is laid out whole; start-up only has to name it ready.
local TournamentPage = {}
TournamentPage.__index = TournamentPage

function TournamentPage.new()
  return setmetatable({ ready = false }, TournamentPage)
end

function TournamentPage:Init()
  self.ready = true
end

--- The page's start-up step, called once a frame until it answers true.
function TournamentPage:GetIE()
  return function()
    self:Init()
    return true
  end
end

return TournamentPage
