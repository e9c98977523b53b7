-- A help request in the team chat: the asker's name, the card asked for and the
-- helps it has (the chat counts them); a team mate's Help sends a copy, once a
-- request. The asker's Collect, which the chat shows and answers, takes the cards.
local HomeUI = require("Game/Home/HomeUI")
local ChatLink = require("Game/Social/ChatLink")

local TeamHelpRow = {}
TeamHelpRow.__index = TeamHelpRow

-- The chat message type of an answered help request.
local HELP_OTHER = 11

function TeamHelpRow.new()
  return setmetatable({ wired = false }, TeamHelpRow)
end

function TeamHelpRow:View()
  return self.gameObject:GetComponentOfType("UITeamChatHelpItemView")
end

local function counter(self)
  return HomeUI.Find(self, "Count"):GetComponentOfType("UITeamHelpCountView")
end

function TeamHelpRow:Init(help)
  local view = self:View()
  view.data = help
  local own = help.uid == Native.HttpService.Instance().Uid
  HomeUI.SetText(self, "Nick", help.nickName)
  local cell = HomeUI.Find(self, "Card"):GetComponentOfType("RewardItemView")
  cell:SetData(Native.Pelorin.Match3.Datas.BaseCommodity.Make(help.cardId, 1), nil, 0.8, false, false, false, nil)
  counter(self):ShowHelpImage(0)
  HomeUI.Show(self, "HelpButton", not own)
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, "HelpButton", function() self:Help() end)
end

function TeamHelpRow:Help()
  local help = self:View().data
  if not help or self.sending then return end
  self.sending = true
  local param = Native.SGiveForHelpParam()
  param.toId = help.uid
  -- A refusal is logged by the request layer; the button stays for another try.
  Native.HttpService.Instance():RequestGiveHelp(param, function()
    self.sending = false
    if not self.gameObject:IsAlive() then return end
    HomeUI.Show(self, "HelpButton", false)
    ChatLink.SendRoomPayload({ type = HELP_OTHER, uid = Native.HttpService.Instance().Uid, to = help.uid })
  end)
end

return TeamHelpRow
