-- The leaderboards: every player by cups (or those of one language), and teams by
-- their members' stars. Ties keep the older account first, so a board reads the same
-- on every request.
local shop = require("shop")

local ranks = {}

-- The longest board the server sends.
ranks.MAX_ROWS = 1000

local function playerRow(uid, doc, now)
  return {
    uid = uid,
    nick_name = doc.nickName or "",
    u_icon = doc.icon or "",
    t_city = doc.city or doc.countryCode or "",
    g_cup = doc.cup or 0,
    g_star = doc.star or 0,
    tid = doc.tid or 0,
    t_name = doc.teamName or "",
    avatar = doc.avatar,
    monthlyCardLevel = shop.vipLevel(doc, now),
  }
end

local function byCupsThenAge(a, b)
  if a.row.g_cup ~= b.row.g_cup then return a.row.g_cup > b.row.g_cup end
  return a.order < b.order
end

local function firstRows(entries, compare)
  table.sort(entries, compare)
  local rows = json.array()
  for i = 1, math.min(#entries, ranks.MAX_ROWS) do rows[i] = entries[i].row end
  return rows
end

--- The players' board; `language` (text) keeps only the players who speak it.
--- `self` is the asking player's own account as it is now; `now` the server's clock.
function ranks.players(selfUid, selfDoc, language, now)
  local entries = {}
  for order, player in ipairs(players()) do
    local doc = player.uid == selfUid and selfDoc or player.account
    if type(language) ~= "string" or doc.language == language then
      entries[#entries + 1] = { row = playerRow(player.uid, doc, now), order = order }
    end
  end
  return firstRows(entries, byCupsThenAge)
end

--- The teams' board: each team with its members' stars summed, most stars first.
function ranks.teams(selfUid, selfDoc)
  local teams, entries = {}, {}
  for order, player in ipairs(players()) do
    local doc = player.uid == selfUid and selfDoc or player.account
    local tid = doc.tid or 0
    if tid ~= 0 then
      local team = teams[tid]
      if not team then
        team = { order = order, row = { tid = tid, t_name = doc.teamName or "", t_icon = doc.teamIcon or "",
          t_city = doc.teamCity or "", score = 0, item_count = 0, g_cup = 0 } }
        teams[tid] = team
        entries[#entries + 1] = team
      end
      team.row.score = team.row.score + (doc.star or 0)
      team.row.item_count = team.row.item_count + 1
    end
  end
  return firstRows(entries, function(a, b)
    if a.row.score ~= b.row.score then return a.row.score > b.row.score end
    return a.order < b.order
  end)
end

return ranks
