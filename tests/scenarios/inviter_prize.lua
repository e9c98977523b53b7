-- The inviter's prize, by taps: a friend enters the player's invite code (straight on
-- the server, as the friend's own game would), and the invitation popup's prize page
-- offers the prize for that friend; Claim brings its coins as the server grants them,
-- after which nothing more waits.
local json = require("rapidjson")
local ModelManager = require("Game/Model/ModelManager")

local INVITER_COINS = 200
local BODY = "Dialog/Window/Body/"

drive.home()

local function post(path, body, token)
  local answer
  -- The one HTTP client carries the player's token: another's is lent for this post only.
  local util = Native.LibHttpUtil.Create()
  local own = ModelManager.GetInstance():GetUserInfoData().token
  util:SetHeader("Authorization", "Bearer " .. (token or own))
  util:Post(Native.Defines.HttpVal.Uri .. path, json.encode(body), nil, function(text)
    answer = json.decode(text)
  end, function() error("the server did not answer " .. path) end, Native.PostRetryType.NoExtraRetry)
  util:SetHeader("Authorization", "Bearer " .. own)
  drive.waitFor(function() return answer ~= nil end, 10)
  return answer.data or answer
end
local ownCode = post("/InviteFriend/getUserInvite", {}).inviteCode
local friend = post("/UserService/login", { deviceId = "invited-friend", language = "en" })
local filled = post("/InviteFriend/fillInvite", { inviterCode = ownCode }, friend.token)
assert(filled.productModel, "the friend entered the code")

local function popup()
  return Native.HomeUITools.Find(Native.MainPageController.Instance().MainPageTsfm:GetSceneObject(),
    "InviteFriendsView")
end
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
drive.waitFor(function() return not shown("InviterPrizes/Body/InviterClaimButton") and drive.inputBack() end, 10)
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
