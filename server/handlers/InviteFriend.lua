-- Invitations: the player's code and counters, the friends' cup ranking, entering a
-- friend's code with its two prizes, and the inviter's prizes.
local friends = require("friends")
local invites = require("invites")

local InviteFriend = {}

function InviteFriend.getUserInvite(req)
  return invites.record(req.uid, req.account)
end

--- `outIds`: social-network ids; the players among them, by their current cups.
function InviteFriend.getFriendRank(req)
  local ids = req.body.outIds
  if not friends.validIds(ids) then return nil, friends.BAD_REQUEST, "outIds must be a list of texts" end
  local rows = json.array()
  for _, player in ipairs(friends.find(req, ids)) do
    local doc = player.account
    rows[#rows + 1] = { cup = doc.cup or 0, outId = player.uid, teamName = doc.teamName or "", icon = doc.icon or "",
      uid = player.uid, nickname = doc.nickName or "" }
  end
  return rows
end

function InviteFriend.fillInvite(req)
  return invites.fill(req, req.body.inviterCode)
end

function InviteFriend.fillInviteReward(req)
  return invites.fillReward(req)
end

function InviteFriend.receiveInviterReward(req)
  return invites.claim(req)
end

function InviteFriend.getUserFriends(req)
  return { friends = invites.friends(req.uid) }
end

return InviteFriend
