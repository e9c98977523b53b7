-- The friends page by taps, with two other players on the server: the home page's
-- Friends button opens the page, which lists them with the player by cups; a name
-- holding tags, quotes and emoji is shown as typed; the own row is lit and has no
-- challenge; a challenge closes its button until it comes back; the cross closes
-- the page. Then the player enters one friend's invite code and claims both prizes,
-- and the friend sees the player among those who joined.
local TYPED = '<b>Ann</b> "A" 🐙'

drive.home()
local ann = drive.loginAs("friend-ann", TYPED)
drive.loginAs("friend-bob")

-- The home page's social refresh finds the two as friends and ranks them for the
-- invitations, the player among them, most cups first.
Native.MainPageController.Instance():HandleFacebookData()
local invites = Native.InviteFriendsManager.Instance()
drive.waitFor(function() return invites.FriendsList ~= nil and #invites.FriendsList == 3 end, 10)
local ranked = {}
for _, member in ipairs(invites.FriendsList) do ranked[member.uid] = member end
assert(ranked[ann.uid] and ranked[ann.uid].nickname == TYPED, "the ranking names Ann as she typed it")

local function friendPage()
  local found = drive.homePart("FriendPagePresenter")
  return found and found:GetComponentOfType("UIFriendPageView")
end

drive.screenshot("friends_home.png")
drive.tap("FriendsButton")
drive.waitFor(function() return friendPage() ~= nil end, 3)
local page = friendPage()
drive.waitFor(function() return page._pageScroller:NumberOfCells() == 3 end, 10)
drive.wait(0.5)
drive.screenshot("friends.png")

local own = Native.HttpService.Instance().Uid
local rows, annRow = {}, nil
for i = 0, 2 do
  local row = page._pageScroller:CellAt(i)
  assert(row, "row " .. i .. " is in sight")
  rows[#rows + 1] = row
  if row._memberData.uid == ann.uid then annRow = row end
end
assert(annRow and annRow._uName:Text() == TYPED, "a typed name is shown as typed")
for _, row in ipairs(rows) do
  local mine = row._memberData.uid == own
  assert(row._backGround:ActiveSelf() == mine, "only the own row is lit")
  assert(row._btnChallenge:GetSceneObject():ActiveSelf() == not mine, "every friend's row has a challenge")
end

-- The first row's challenge: Ann's, whose account is the oldest of the two.
drive.tap("ChallengeButton")
assert(annRow._btnUnChallenge:ActiveSelf(), "the challenge is shown as sent")
drive.screenshot("friends_challenged.png")
drive.waitFor(function() return not annRow._btnUnChallenge:ActiveSelf() end, 7)

drive.tap("CloseButton")
drive.waitFor(function() return friendPage() == nil end, 3)

-- Ann's challenges on this player's home page: the first is refused, and the next one's
-- window shows in full again, not as small as the refusal shrank it.
local ChatLink = require("Game/Social/ChatLink")
local function challengeWindow()
  local view = Native.MainPageController.Instance().uIFriendMatchView
  return Native.HomeUITools.Find(view:GetSceneObject(), "BgView/Window")
end
for round = 1, 2 do
  Native.SignalBus.OnRequestFriendMatch(ChatLink.FriendRecord({ uid = ann.uid, nick = "Ann", value = 120 }))
  drive.waitFor(function() return drive.pressable("NoButton") end, 3)
  drive.wait(0.5)
  local scale = challengeWindow():GetTransform():LocalScale().x
  assert(math.abs(scale - 1) < 0.01, "challenge " .. round .. "'s window is shown in full: " .. scale)
  drive.tap("NoButton")
  drive.waitFor(function() return not drive.pressable("NoButton") end, 3)
end

-- The Invite button's popup: the player's own code, then Ann's code typed with
-- spaces around it and redeemed, then the second prize claimed.
local function invitePopup() return drive.homePart("InviteFriendsView") end
local textAt = drive.textAt
local BODY = "Dialog/Window/Body/"

drive.tap("InviteButton")
drive.waitFor(function() return invitePopup() ~= nil end, 3)
local popup = invitePopup()
local ownCode = drive.post("/InviteFriend/getUserInvite").inviteCode
drive.waitFor(function() return textAt(popup, BODY .. "Code") == ownCode end, 5)
-- The prizes for a friend's code, in words of the player's language.
local prizes = require("Game/Social/InviteCodeReward").Describe("1,200;4,1;7,2")
assert(prizes == "🪙 Coins ×200 · 🎡 Spin ×1 · 🎁 Gift ×2", "the prizes in words: " .. prizes)
-- Sharing puts the link with the player's code on the clipboard and the share sheet.
drive.tap("ShareButton")
drive.waitFor(function() return textAt(popup, BODY .. "Message") ~= "" end, 3)
assert(textAt(popup, BODY .. "Message") == "Copied: send it to a friend", "the share is said in words")
assert(drive.logged("share sheet: https://zintaro.game/invite?code=" .. ownCode) > 0, "the link carries the code")
local code = drive.postAs(ann.token, "/InviteFriend/getUserInvite").inviteCode
Native.HomeUITools.Find(popup, BODY .. "CodeInput"):GetComponentOfType("InputField"):SetText("  " .. code .. " ")
drive.wait(0.3)
drive.screenshot("invite_code.png")
drive.tap("RedeemButton")
drive.waitFor(function() return invites.ClaimLevel == 1 end, 10)
drive.wait(0.3)
drive.screenshot("invite_redeemed.png")
drive.tap("Claim")
drive.waitFor(function() return invites.ClaimLevel == 2 end, 10)
drive.wait(0.3)
assert(Native.HomeUITools.Find(popup, BODY .. "Prizes/ClaimDone"):ActiveSelf(), "both prizes are claimed")
drive.screenshot("invite_claimed.png")
drive.waitFor(drive.inputBack, 10)
drive.expectHoldingsAsServer("after the invite's prizes")
local joined = drive.postAs(ann.token, "/InviteFriend/getUserFriends").friends
assert(#joined == 1 and joined[1].uid == own, "Ann sees the player among those who joined")
drive.back() -- the back key closes the popup
drive.waitFor(function() return invitePopup() == nil end, 3)

-- A friend-battle message from a peer with fields of the wrong kind keeps the rest.
local record = ChatLink.FriendRecord({ type = 61, uid = ann.uid, nick = 5, icon = {}, value = "x", msg = TYPED })
assert(record.type == 61 and record.uid == ann.uid and record.msg == TYPED, "the fitting fields are kept")
assert(record.nick == "5" and record.icon == "" and record.value == 0, "a number is written out, the rest left out")
