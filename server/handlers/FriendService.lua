-- The players among a player's social-network friends.
local friends = require("friends")

local FriendService = {}

--- `uids`: social-network ids; the answer lists those that play here, the caller aside.
function FriendService.getFacebookFriendList(req)
  local ids = req.body.uids
  if not friends.validIds(ids) then return nil, friends.BAD_REQUEST, "uids must be a list of texts" end
  local rows = json.array()
  for _, player in ipairs(friends.find(req, ids)) do rows[#rows + 1] = friends.member(player.uid, player.account) end
  return rows
end

return FriendService
