-- The rankings page of the Tournament tab: its compiled side shows the three boards
-- behind their tabs (the world board loads at start, the others when first chosen);
-- this script only leads back to the tournament hall.
local HomeUI = require("Game/Home/HomeUI")

local RankPage = {}
RankPage.__index = RankPage

function RankPage.new()
  return setmetatable({ wired = false, onBack = nil }, RankPage)
end

function RankPage:Init()
  if self.wired then return end
  self.wired = true
  HomeUI.SetText(self, "RankingsBackButton/Face/Caption", HomeUI.Text("win.tournaments.name"))
  HomeUI.OnClick(self, "RankingsBackButton", function()
    if self.onBack then self.onBack() end
  end)
end

return RankPage
