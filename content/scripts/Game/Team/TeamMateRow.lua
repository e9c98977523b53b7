-- One team mate: place, name as typed, whether the founder, cups and cards sent, and
-- the challenge to a friend battle (not on the player's own row). A sent challenge
-- keeps the button closed for a few seconds, as on the friends page.
local HomeUI = require("Game/Home/HomeUI")

local TeamMateRow = {}
TeamMateRow.__index = TeamMateRow

-- Seconds a sent challenge keeps its button closed.
local SENT_SECONDS = 5

function TeamMateRow.new()
  return setmetatable({}, TeamMateRow)
end

local function ownUid()
  local login = Native.HttpService.Instance().LoginResult
  return login and login.uid or ""
end

function TeamMateRow:Challenge()
  local member = self.member
  if not member or not member.uid or member.uid == "" then return end
  HomeUI.Show(self, "ChallengeButton/Sent", true)
  self.sentAt = (self.sentAt or 0) + 1
  local sent = self.sentAt
  Native.LurvikTools.Instance():DOLateExec(SENT_SECONDS, function()
    if self.sentAt == sent then HomeUI.Show(self, "ChallengeButton/Sent", false) end
  end)
  Native.ChatService.Instance():BattleRequestFriendsMatch(member.uid)
end

function TeamMateRow:Init(member, index)
  self.member = member
  self.sentAt = (self.sentAt or 0) + 1  -- a rebound row forgets an earlier challenge
  if not self.wired then
    self.wired = true
    HomeUI.OnClick(self, "ChallengeButton", function() self:Challenge() end)
  end
  HomeUI.SetText(self, "Index", index + 1)
  HomeUI.SetText(self, "Nick", member.nickName or "")
  HomeUI.SetText(self, "Role", HomeUI.Text(member.role == "leader" and "team.role.founder" or "team.role.member"))
  HomeUI.SetText(self, "Cups", member.cup)
  HomeUI.SetText(self, "Helps", HomeUI.Format("team.helps.sent", member.helpOthers))
  HomeUI.Show(self, "ChallengeButton", member.uid ~= ownUid())
  HomeUI.Show(self, "ChallengeButton/Sent", false)
end

return TeamMateRow
