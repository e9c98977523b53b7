-- The team tab's lock screen: says at how many cups teams open.
local HomeUI = require("Game/Home/HomeUI")
local TeamScreens = require("Game/Team/TeamScreens")

local TeamLock = {}
TeamLock.__index = TeamLock

function TeamLock.new()
  return setmetatable({}, TeamLock)
end

function TeamLock:Init()
  HomeUI.SetText(self, "Body/Note", HomeUI.Format("team.locked.note", TeamScreens.UNLOCK_CUPS))
end

function TeamLock:Close()
  self.gameObject:SetActive(false)
end

return TeamLock
