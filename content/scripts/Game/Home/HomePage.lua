-- The home tab: the hero going into the next battle, the play button and the hero
-- button. Play asks for a match with the chosen hero; the hero button opens the card
-- select page, where the player chooses another.
local HomePage = {}
HomePage.__index = HomePage

function HomePage.new()
  return setmetatable({}, HomePage)
end

function HomePage:Init()
  self.controller = Native.MainPageController.Instance()
end

return HomePage
