-- The team tab's lock screen: says at how many cups teams open.
local HomeUI = require("Game/Home/HomeUI")
local TeamScreens = require("Game/Team/TeamScreens")

local TeamLock = {}
TeamLock.__index = TeamLock

function TeamLock.new()
  return setmetatable({}, TeamLock)
end

--- The note on the cups that open teams; once they are open (`awaitingUnlock`), the
--- note that says so and the Unlock button.
function TeamLock:Init()
  local open = TeamScreens.awaitingUnlock
  HomeUI.SetText(self, "Body/Note",
    open and HomeUI.Text("team.unlock.note") or HomeUI.Format("team.locked.note", TeamScreens.UNLOCK_CUPS))
  HomeUI.Show(self, "Body/UnlockButton", open)
end

function TeamLock:Close()
  self.gameObject:SetActive(false)
end

return TeamLock
