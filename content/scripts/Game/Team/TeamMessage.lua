-- One chat line: the sender's name and the line as typed, and when it came.
local HomeUI = require("Game/Home/HomeUI")

local TeamMessage = {}
TeamMessage.__index = TeamMessage

function TeamMessage.new()
  return setmetatable({}, TeamMessage)
end

function TeamMessage:Init(line)
  HomeUI.SetText(self, "Bubble/Nick", line.nick)
  HomeUI.SetText(self, "Bubble/Msg", line.msg)
  HomeUI.SetText(self, "Bubble/Time", line.sendTime)
end

return TeamMessage
