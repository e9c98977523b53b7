-- The invitation popup's script: shows the player's code and shares it; takes a
-- friend's code and claims its first prize, then offers the second; the cross
-- closes. What the server refuses is said in the message line.
local HomeUI = require("Game/Home/HomeUI")
local Goods = require("Game/Home/Goods")

local InviteFriendsView = {}
InviteFriendsView.__index = InviteFriendsView

local BODY = "Dialog/Window/Body/"
-- The server's refusals of an entered code, by their codes.
local REFUSALS = { [4311] = "No player has that code", [4312] = "That is your own code",
  [4313] = "You have entered a code already" }

local function manager() return Native.InviteFriendsManager.Instance() end

function InviteFriendsView.new()
  return setmetatable({ wired = false }, InviteFriendsView)
end

function InviteFriendsView:Say(text)
  HomeUI.SetText(self, BODY .. "Message", text)
end

function InviteFriendsView:Prizes()
  local panel = HomeUI.Find(self, BODY .. "Prizes")
  return panel and panel:GetComponentOfType("UIInviteFriendsInviteCodeRewardItemView")
end

--- The prize panel for the claim stage: the first list until a code is entered,
--- then the second list to claim, then nothing left.
function InviteFriendsView:ShowClaimState()
  local panel, invites = self:Prizes(), manager()
  if not panel then return end
  local level = invites.ClaimLevel
  panel:Init(level == 0 and invites.InputInviteCodeReward1 or invites.InputInviteCodeReward2)
  panel:SetClaimEnable(level == 1)
  panel:SetClaimDone(level >= 2)
  HomeUI.Show(self, BODY .. "CodeInput", level == 0)
  HomeUI.Show(self, BODY .. "RedeemButton", level == 0)
  HomeUI.Show(self, BODY .. "EnterCaption", level == 0)
end

function InviteFriendsView:Refresh()
  manager():FetchInviteCodeData(false, function(data)
    if not self.gameObject then return end
    HomeUI.SetText(self, BODY .. "Code", data.inviteCode)
    self:ShowClaimState()
  end, function() self:Say("The server cannot be reached") end)
end

function InviteFriendsView:Redeem()
  local input = HomeUI.Find(self, BODY .. "CodeInput")
  local field = input and input:GetComponentOfType("InputField")
  local code = field and field:Text() or ""
  if code:match("^%s*$") then return self:Say("Type your friend's code first") end
  manager():FillInviteCodeReward1(code, function(reward)
    Goods.ApplyTotals(reward and reward.productModel and reward.productModel.userProduct)
    self:Say("Code redeemed: your prizes are on the way")
    self:ShowClaimState()
  end, function(failure) self:Say(REFUSALS[failure] or "The code could not be redeemed") end)
end

function InviteFriendsView:ClaimSecond()
  manager():FillInviteCodeReward2(function(prize)
    Goods.ApplyTotals(prize and prize.userProduct)
    self:Say("All prizes claimed")
    self:ShowClaimState()
  end, function() self:Say("The prize could not be claimed") end)
end

-- The field draws through its two labels.
function InviteFriendsView:WireField()
  local input = HomeUI.Find(self, BODY .. "CodeInput")
  local field = input and input:GetComponentOfType("InputField")
  if not field then return end
  field.textComponent = HomeUI.Find(self, BODY .. "CodeInput/Text"):GetComponentOfType("UiText")
  field.placeholder = HomeUI.Find(self, BODY .. "CodeInput/Placeholder"):GetComponentOfType("UiText")
end

function InviteFriendsView:DoStart()
  if self.wired then return end
  self.wired = true
  self:WireField()
  HomeUI.OnClick(self, BODY .. "CloseButton", function() self.gameObject:DestroyLater() end)
  HomeUI.OnClick(self, BODY .. "ShareButton", function()
    manager():InviteFriends(function() self:Say("Copied: send it to a friend") end)
  end)
  HomeUI.OnClick(self, BODY .. "RedeemButton", function() self:Redeem() end)
  HomeUI.OnClick(self, BODY .. "Prizes/Claim", function() self:ClaimSecond() end)
  self:Refresh()
end

return InviteFriendsView
