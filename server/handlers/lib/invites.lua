-- Invitations: every player has an invite code; a new player who enters a friend's
-- code claims two prizes in turn, and the friend is rewarded once for each player who
-- joined with the code. A player's invitees are found from their accounts (each one
-- keeps who invited it), so no request ever writes another player's account.
local goods = require("goods")

local invites = {}

invites.NO_SUCH_CODE = 4311
invites.OWN_CODE = 4312
invites.ALREADY_FILLED = 4313
invites.NOT_FILLED = 4314
invites.NOTHING_TO_CLAIM = 4315

-- The invitee's prizes for entering a code and for the step after it, as
-- {id, count} goods; the client's constant configuration shows the same lists
-- (friendsInviteRewards1 and 2).
local INVITEE_PRIZES = {
  { { id = goods.COINS, count = 200 }, { id = 4, count = 1 } },
  { { id = goods.COINS, count = 500 }, { id = 20001, count = 1 } },
}
-- Coins the inviter gets for each player who joined with the code.
local INVITER_COINS = 200

--- The invite code of uid `uid`: upper-case letters and digits, one code a player.
function invites.codeOf(uid)
  return "ZIN" .. uid
end

--- A code as typed: spaces around it dropped, letters in upper case.
local function normalised(code)
  return type(code) == "string" and code:match("^%s*(.-)%s*$"):upper() or nil
end

-- The accounts that entered `uid`'s code, oldest first, each as { uid, account }.
local function invitees(uid)
  local found = {}
  for _, player in ipairs(players()) do
    if player.account.invitedBy == uid then found[#found + 1] = player end
  end
  return found
end

-- The account whose code is `code`, as { uid, account }, or nil.
local function inviterOf(code)
  for _, player in ipairs(players()) do
    if invites.codeOf(player.uid) == code then return player end
  end
  return nil
end

--- The counters the server reports: players who joined with the code, and how many
--- of them the inviter has been rewarded for.
function invites.counters(uid, doc)
  return { inviteCount = #invitees(uid), rewards = doc.inviteRewards or 0 }
end

--- The player's own invite record.
function invites.record(uid, doc)
  local record = invites.counters(uid, doc)
  record.claimLevel = doc.inviteClaimLevel or 0
  record.inviteCode = invites.codeOf(uid)
  return record
end

--- Enters a friend's code: the first invitee prize, once, never with one's own code.
function invites.fill(req, code)
  local doc = req.account
  if (doc.inviteClaimLevel or 0) > 0 then return nil, invites.ALREADY_FILLED, "a code was entered already" end
  local inviter = inviterOf(normalised(code))
  if not inviter then return nil, invites.NO_SUCH_CODE, "no such invite code" end
  if inviter.uid == req.uid then return nil, invites.OWN_CODE, "the player's own code" end
  doc.invitedBy, doc.inviteClaimLevel = inviter.uid, 1
  return { productModel = goods.grant(doc, INVITEE_PRIZES[1]), userInvite = invites.counters(req.uid, doc) }
end

--- The second invitee prize, once, after a code was entered.
function invites.fillReward(req)
  local doc = req.account
  if (doc.inviteClaimLevel or 0) ~= 1 then return nil, invites.NOT_FILLED, "no code waits for its prize" end
  doc.inviteClaimLevel = 2
  return goods.grant(doc, INVITEE_PRIZES[2])
end

--- The player's invitees as the invitation screens list them.
function invites.friends(uid)
  local list = json.array()
  for _, player in ipairs(invitees(uid)) do
    list[#list + 1] = { nickname = player.account.nickName or "", icon = player.account.icon or "", uid = player.uid }
  end
  return list
end

--- The inviter's prize for each invitee not yet rewarded for.
function invites.claim(req)
  local doc = req.account
  local joined, rewarded = #invitees(req.uid), doc.inviteRewards or 0
  if joined <= rewarded then return nil, invites.NOTHING_TO_CLAIM, "no new invitee" end
  local models = json.array()
  for _ = rewarded + 1, joined do
    models[#models + 1] = goods.grant(doc, { { id = goods.COINS, count = INVITER_COINS } })
  end
  doc.inviteRewards = joined
  return { productModels = models, userInvite = invites.counters(req.uid, doc),
    inviteFriends = invites.friends(req.uid) }
end

return invites
