-- The invitation popup's script: shows the player's code and shares it; takes a
-- friend's code and claims its first prize, then offers the second; the cross
-- closes. What the server refuses is said in the message line. The friends' ranking
-- lists the player's friends by cups; the inviter's prizes list one prize for each
-- friend who joined with the player's code, claimed together.
local HomeUI = require("Game/Home/HomeUI")
local Goods = require("Game/Home/Goods")
local RankRows = require("Game/Rank/RankRows")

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

--- Shows `text` (an English phrase, which the string tables translate as it stands) in
--- the player's language.
function InviteFriendsView:Say(text)
  local translated = HomeUI.Text(text)
  HomeUI.SetText(self, BODY .. "Message", translated ~= "" and translated or text)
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

local function rows(sheet) return BODY .. sheet .. "/Body/List/Body/Viewport/Content" end

local function elements(list)
  if type(list) == "table" then return list end
  local copy = {}
  for i = 0, (list and list.Count or 0) - 1 do copy[#copy + 1] = list[i] end
  return copy
end

--- The friends' ranking: the social friends' ids go to the server, which ranks the
--- players among them by cups, the player too.
function InviteFriendsView:OpenFriendsRank()
  HomeUI.Show(self, BODY .. "FriendsRank", true)
  local ids = {}
  for _, profile in ipairs(elements(Native.FacebookAdapter.Instance():GetFriends())) do
    ids[#ids + 1] = profile:GetUserID()
  end
  manager():RequestFriendsList(ids, function(list)
    if not self.gameObject:IsAlive() then return end
    local members = elements(list)
    RankRows.Fill(HomeUI.Find(self, rows("FriendsRank")), "RankRow", #members, function(cell, index)
      cell:GetComponentOfType("UIInviteFriendsListItemView"):Init(members[index], index)
    end)
    HomeUI.SetText(self, BODY .. "FriendsRank/Body/Note",
      #members > 0 and HomeUI.Text("invite.rank.note") or HomeUI.Text("invite.rank.empty"))
  end)
end

--- The inviter's prizes: one row a prize, with the friend who earned it.
function InviteFriendsView:OpenInviterPrizes()
  HomeUI.Show(self, BODY .. "InviterPrizes", true)
  manager():FetchInviteCodeFriendsData(function(joined)
    if self.gameObject:IsAlive() then self:ShowInviterPrizes(joined and elements(joined.friends) or {}) end
  end, function() self:Say("The server cannot be reached") end)
end

function InviteFriendsView:ShowInviterPrizes(friends)
  local invites = manager()
  local configs = elements(invites:GetMyInviteFriendsRewardData())
  RankRows.Fill(HomeUI.Find(self, rows("InviterPrizes")), "RewardRow", #configs, function(cell, index)
    cell:GetComponentOfType("UIInviteFriendsRewardItemView"):Init(configs[index], friends[index], index)
  end)
  -- The kept counters date from the login: friends who joined since are in the list
  -- just read, and their prizes wait as well.
  local joined = math.max(invites.InviteCount, #friends)
  local waiting = joined - invites.RewardCount
  HomeUI.SetText(self, BODY .. "InviterPrizes/Body/Note", HomeUI.Text("invite.prize.note")
    :gsub("{0}", tostring(joined)):gsub("{1}", tostring(math.max(waiting, 0))))
  HomeUI.Show(self, BODY .. "InviterPrizes/Body/Buttons/InviterClaimButton", waiting > 0)
end

function InviteFriendsView:ClaimInviterPrizes()
  manager():ReceiveInviteFriendsReward(function(reward)
    for _, model in ipairs(elements(reward and reward.productModels)) do Goods.ApplyTotals(model.userProduct) end
    if self.gameObject:IsAlive() then self:OpenInviterPrizes() end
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
  HomeUI.OnClick(self, BODY .. "FriendsRankButton", function() self:OpenFriendsRank() end)
  HomeUI.OnClick(self, BODY .. "InviterPrizesButton", function() self:OpenInviterPrizes() end)
  HomeUI.OnClick(self, BODY .. "FriendsRank/Body/RankBackButton", function()
    HomeUI.Show(self, BODY .. "FriendsRank", false)
  end)
  HomeUI.OnClick(self, BODY .. "InviterPrizes/Body/Buttons/PrizesBackButton", function()
    HomeUI.Show(self, BODY .. "InviterPrizes", false)
  end)
  HomeUI.OnClick(self, BODY .. "InviterPrizes/Body/Buttons/InviterClaimButton", function()
    self:ClaimInviterPrizes()
  end)
  self:Refresh()
end

--- The back key closes an open inner panel (the friends' ranking, the inviter's prizes)
--- first, then the popup.
function InviteFriendsView:MobileBackDismiss()
  for _, panel in ipairs({ "FriendsRank", "InviterPrizes" }) do
    local found = HomeUI.Find(self, BODY .. panel)
    if found and found:ActiveSelf() then
      HomeUI.Show(self, BODY .. panel, false)
      return false -- the popup stays on the back key's stack
    end
  end
  self.gameObject:DestroyLater()
  return true
end

return InviteFriendsView
