-- Friends on the local server. There is no social network here: a player's
-- social-network id is the game uid, so any other player of this server can be a
-- friend. Names and pictures go out as stored, since every screen draws them as
-- plain text.
local friends = {}

friends.BAD_REQUEST = 4301
-- The most ids one request may name; a longer list is refused, not cut.
friends.MAX_IDS = 1000

--- Whether `ids` is a list of at most MAX_IDS texts.
function friends.validIds(ids)
  if type(ids) ~= "table" or #ids > friends.MAX_IDS then return false end
  for key, id in pairs(ids) do
    if math.type(key) ~= "integer" or type(id) ~= "string" then return false end
  end
  return true
end

--- The accounts of `ids` other than the caller's, in the server's order (oldest
--- first), each as { uid, doc }; unknown ids are skipped.
function friends.find(req, ids)
  local wanted = {}
  for _, id in ipairs(ids) do wanted[id] = true end
  local found = {}
  for _, player in ipairs(players()) do
    if wanted[player.uid] and player.uid ~= req.uid then found[#found + 1] = player end
  end
  return found
end

--- The friend-list row of one account.
function friends.member(uid, doc)
  return {
    uid = uid,
    opUid = uid,
    nickName = doc.nickName or "",
    icon = doc.icon or "",
    teamId = string.format("%d", doc.tid or 0),
    teamName = doc.teamName or "",
    teamIcon = doc.teamIcon or "",
    cup = doc.cup or 0,
  }
end

return friends
