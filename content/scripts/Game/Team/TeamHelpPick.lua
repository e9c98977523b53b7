-- The card picker's cells: a tap asks the team for that card (the compiled picker
-- sends the request and closes) and tells the team chat, whose help row the team
-- mates answer.
local HomeUI = require("Game/Home/HomeUI")
local ChatLink = require("Game/Social/ChatLink")

local TeamHelpPick = {}
TeamHelpPick.__index = TeamHelpPick

local CELLS = 3
-- The chat message type of a help request.
local TEAM_HELP = 10

function TeamHelpPick.new()
  return setmetatable({ wired = false }, TeamHelpPick)
end

function TeamHelpPick:DoStart()
  if self.wired then return end
  self.wired = true
  for i = 1, CELLS do
    HomeUI.OnClick(self, "Window/Body/Cards/Card" .. i, function() self:Pick(i - 1) end)
  end
end

function TeamHelpPick:Pick(index)
  local view = self.gameObject:GetComponentOfType("UITeamHelpChooseCardView")
  local offer = view.AsdCardData and view.AsdCardData.cardList or {}
  local card = offer[index + 1]
  view:OnClickCard(index)
  if not card then return end
  local service = Native.HttpService.Instance()
  local login = service.LoginResult
  ChatLink.SendRoomPayload({ type = TEAM_HELP, uid = service.Uid,
    data = { uid = service.Uid, cardId = card.id, nickName = login and login.nickName or "", users = {} } })
end

return TeamHelpPick
