-- The inviter's prize, by taps: a friend enters the player's invite code (straight on
-- the server, as the friend's own game would), and the invitation popup's prize page
-- offers the prize for that friend; Claim brings its coins as the server grants them,
-- after which nothing more waits.
local INVITER_COINS = 200
local BODY = "Dialog/Window/Body/"

drive.home()

local ownCode = drive.post("/InviteFriend/getUserInvite").inviteCode
local friend = drive.loginAs("invited-friend")
local filled = drive.postAs(friend.token, "/InviteFriend/fillInvite", { inviterCode = ownCode })
assert(filled.productModel, "the friend entered the code")

local function popup() return drive.homePart("InviteFriendsView") end
local function shown(path)
  local found = popup() and Native.HomeUITools.Find(popup(), BODY .. path)
  return found ~= nil and found:ActiveInHierarchy()
end

drive.tap("InviteButton")
drive.waitFor(function() return popup() ~= nil and drive.pressable("InviterPrizesButton") end, 5)
drive.tap("InviterPrizesButton")
drive.waitFor(function() return drive.pressable("InviterClaimButton") end, 10)
drive.wait(0.4)
drive.screenshot("inviter_prize.png")
local before = drive.expectHoldingsAsServer("before the claim")

drive.tap("InviterClaimButton")
drive.waitFor(function()
  return not shown("InviterPrizes/Body/Buttons/InviterClaimButton") and drive.inputBack()
end, 10)
drive.wait(0.4)
drive.screenshot("inviter_prize_claimed.png")
local after = drive.expectHoldingsAsServer("after the claim")
assert(after.coin == before.coin + INVITER_COINS, "the prize's coins, once")
-- The back key closes the prize page, then the popup.
drive.back()
drive.waitFor(function() return not shown("InviterPrizes") and popup() ~= nil end, 5)
drive.back()
drive.waitFor(function() return popup() == nil end, 5)
assert(drive.inputBack(), "and input is back")
