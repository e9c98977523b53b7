-- A player's public face: the nickname, picture and flag others see, and the
-- numbers of the profile card.
local profile = {}

profile.MAX_NAME_BYTES = 64
profile.BAD_NAME = 4201
profile.NO_SUCH_PLAYER = 4202

--- Any text up to the limit: markup, quotes and emoji are kept as typed, since every
--- screen draws names as plain text.
function profile.validName(name)
  return type(name) == "string" and #name > 0 and #name <= profile.MAX_NAME_BYTES and not name:match("^%s*$")
end

--- Picture and flag names are the game's own file names, never paths or addresses.
function profile.validPictureName(name)
  return type(name) == "string" and #name <= 64 and name:match("^[%w_%-]*$") ~= nil
end

--- The card's numbers of the account `doc` (uid `uid`).
function profile.generalInfo(uid, doc)
  local played = doc.totalGameCount or 0
  local wins = doc.winCount or 0
  return {
    uid = uid,
    nickName = doc.nickName or "",
    icon = doc.icon or "",
    countryCode = doc.city or doc.countryCode or "",
    teamName = doc.teamName or "",
    cup = doc.cup or 0,
    winCount = wins,
    currentWinCount = doc.currentWinCount or 0,
    longWinCount = doc.longWinCount or 0,
    totalGameCount = played,
    totalStar = doc.star or 0,
    maxScore = doc.maxScore or 0,
    avgScore = played > 0 and math.floor((doc.totalScore or 0) / played) or 0,
  }
end

--- The account of `uid` as it is now: the caller's own, or another's from the store.
function profile.find(req, uid)
  if uid == nil or uid == req.uid then return req.uid, req.account end
  for _, player in ipairs(players()) do
    if player.uid == uid then return player.uid, player.account end
  end
  return nil
end

return profile
