-- Teams: a founder's account keeps the team's profile, and every member's account
-- names its team by `tid`, so a team is read from all accounts at once and each
-- request writes only its caller's own. Card help works the same way: the asker keeps
-- the open request, each helper notes whom it helped, and the asker collects the cards
-- by a request of its own, whose answer names them; cards a request got that were not
-- collected when it ended (a newer request, leaving the team) wait in the account's
-- help bank for the next collection.
local account = require("account")
local goods = require("goods")
local profile = require("profile")

local teams = {}

teams.IN_A_TEAM = 4302
teams.NO_SUCH_TEAM = 4303
teams.CLOSED = 4304
teams.FULL = 4305
teams.TOO_FEW_CUPS = 4306
teams.NOT_IN_A_TEAM = 4307
teams.NOT_FOUNDER = 4308
teams.BAD_TEAM = 4309
teams.TOO_FEW_COINS = 4310
teams.NO_REQUEST = 4311
teams.ALREADY_HELPED = 4312
teams.BAD_CARD = 4313
teams.NOTHING_TO_COLLECT = 4314

teams.CREATE_COINS = 200
teams.LIMIT = 30
teams.MAX_HELPS = 5
teams.OFFER_SIZE = 3
-- The chat's message types of the room's cached lines and of a help request.
teams.CHAT_CACHE = 3
teams.CHAT_HELP = 10
teams.MAX_DESC_BYTES = 200

--- Every account as { uid, doc }, the caller's own as the request holds it.
local function accounts(req)
  local list = {}
  for _, player in ipairs(players()) do
    list[#list + 1] = { uid = player.uid, doc = player.uid == req.uid and req.account or player.account }
  end
  return list
end

--- The founder's account of team `tid` and its team record, or nil.
local function founderOf(req, tid)
  for _, entry in ipairs(accounts(req)) do
    local team = entry.doc.foundedTeam
    if team and team.tid == tid then return entry, team end
  end
  return nil
end

local function membersOf(req, tid)
  local members = {}
  for _, entry in ipairs(accounts(req)) do
    if tid ~= 0 and (entry.doc.tid or 0) == tid then members[#members + 1] = entry end
  end
  return members
end

--- The team's profile as the client's team record reads it; `tid` is text here.
local function profileOf(req, team)
  local members = membersOf(req, team.tid)
  local stars = 0
  for _, member in ipairs(members) do stars = stars + (member.doc.star or 0) end
  return {
    tid = string.format("%d", team.tid), gid = 1, t_type = team.t_type, t_check = team.t_check,
    team_limit = teams.LIMIT, item_count = #members, weekStar = stars, totalStar = stars, seasonStar = stars,
    lastSeasonStar = 0, weekGiveCards = team.weekGiveCards or 0, teamLevel = 1, t_name = team.t_name,
    t_desc = team.t_desc, t_icon = team.t_icon, t_city = team.t_city, t_language = team.t_language,
    imGroupId = string.format("%d", team.tid),
  }
end

--- The uids of the team mates who answered the open request of `askerUid`, in the
--- order of the accounts.
local function helpersOf(req, askerUid, ask)
  local helpers = json.array()
  for _, entry in ipairs(accounts(req)) do
    local given = entry.doc.helped and entry.doc.helped[askerUid]
    if entry.uid ~= askerUid and given == ask.id and #helpers < teams.MAX_HELPS then
      helpers[#helpers + 1] = entry.uid
    end
  end
  return helpers
end

--- How many team mates answered the open request of `asker`.
local function helpsFor(req, askerUid, ask)
  return #helpersOf(req, askerUid, ask)
end

--- The cards waiting for the caller: those its team mates sent for the open request
--- and not collected yet, then the bank's, as goods {id, count}, one entry a card.
function teams.waitingHelps(req)
  local doc, waiting, byId = req.account, json.array(), {}
  local function add(cardId, count)
    if count <= 0 then return end
    if byId[cardId] then
      byId[cardId].count = byId[cardId].count + count
    else
      byId[cardId] = { id = cardId, count = count }
      waiting[#waiting + 1] = byId[cardId]
    end
  end
  local ask = doc.helpAsk
  if ask then add(ask.cardId, helpsFor(req, req.uid, ask) - (ask.collected or 0)) end
  for _, kept in ipairs(doc.helpBank or {}) do add(kept.id, kept.count) end
  return waiting
end

--- How many cards wait for the caller (see waitingHelps).
function teams.waitingCount(req)
  local count = 0
  for _, card in ipairs(teams.waitingHelps(req)) do count = count + card.count end
  return count
end

--- Ends the caller's open request: the cards it got that were not collected go to the
--- bank, and its later helps count no more.
function teams.closeAsk(req)
  local doc, ask = req.account, req.account.helpAsk
  if not ask then return end
  local left = helpsFor(req, req.uid, ask) - (ask.collected or 0)
  if left > 0 then
    doc.helpBank = doc.helpBank or json.array()
    doc.helpBank[#doc.helpBank + 1] = { id = ask.cardId, count = left }
  end
  doc.helpAsk = nil
end

--- Grants the caller every card waiting for it, once: the grant's answer, or nil when
--- nothing waits (and nothing changes).
function teams.collectHelps(req)
  local waiting = teams.waitingHelps(req)
  if #waiting == 0 then return nil end
  local doc, ask = req.account, req.account.helpAsk
  if ask then ask.collected = helpsFor(req, req.uid, ask) end
  doc.helpBank = nil
  return goods.grant(doc, waiting)
end

local function memberRow(req, entry, team)
  local doc = entry.doc
  local ask = doc.helpAsk
  return {
    uid = entry.uid, nickName = doc.nickName or "", icon = doc.icon or "", city = doc.city or "",
    role = team and team.founder == entry.uid and "leader" or "member", star = doc.star or 0,
    cup = doc.cup or 0, tid = doc.tid or 0, level = "1", help = ask and helpsFor(req, entry.uid, ask) or 0,
    helpOthers = doc.helpOthers or 0, cardGiven = doc.helpOthers or 0, cardClaimed = ask and ask.collected or 0,
    online = false, monthlyCardLevel = 0,
    avatar = { avatar = doc.icon or "", avatarFrame = doc.city or "" },
  }
end

--- The team's profile with its members, founder first, then by cups.
function teams.items(req, tid)
  local _, team = founderOf(req, tid)
  if not team then return nil end
  local result = profileOf(req, team)
  result.tid = team.tid
  result.imGroupId = nil
  local rows = {}
  for index, entry in ipairs(membersOf(req, tid)) do
    rows[#rows + 1] = { row = memberRow(req, entry, team), index = index }
  end
  table.sort(rows, function(a, b)
    local aLead, bLead = a.row.role == "leader", b.row.role == "leader"
    if aLead ~= bLead then return aLead end
    if a.row.cup ~= b.row.cup then return a.row.cup > b.row.cup end
    return a.index < b.index
  end)
  result.item = json.array()
  for i, entry in ipairs(rows) do result.item[i] = entry.row end
  return result
end

function teams.info(req, tid)
  local _, team = founderOf(req, tid)
  return team and profileOf(req, team) or nil
end

--- Teams whose name holds `search` (plain text, any case), or every team; open ones first.
function teams.list(req, search)
  local wanted = type(search) == "string" and search:lower() or ""
  local found = json.array()
  for _, entry in ipairs(accounts(req)) do
    local team = entry.doc.foundedTeam
    if team and #membersOf(req, team.tid) > 0 and (wanted == "" or team.t_name:lower():find(wanted, 1, true)) then
      found[#found + 1] = profileOf(req, team)
    end
  end
  table.sort(found, function(a, b)
    if a.t_type ~= b.t_type then return a.t_type > b.t_type end
    return a.totalStar > b.totalStar
  end)
  return found
end

--- The settings of a creating or editing request, checked; nil and a code when refused.
function teams.settings(body)
  if not profile.validName(body.name) then return nil, teams.BAD_TEAM end
  local desc = body.info
  if desc ~= nil and (type(desc) ~= "string" or #desc > teams.MAX_DESC_BYTES) then return nil, teams.BAD_TEAM end
  local icon = body.icon
  if icon ~= nil and not profile.validPictureName(icon) then return nil, teams.BAD_TEAM end
  local open, check = body.open, body.check
  if math.type(open) ~= "integer" or (open ~= 0 and open ~= 1) then open = 1 end
  if math.type(check) ~= "integer" or check < 0 then check = 0 end
  return { t_name = body.name, t_desc = desc or "", t_icon = (icon ~= nil and icon ~= "") and icon or "flag1",
    t_city = type(body.city) == "string" and body.city or "", t_type = open, t_check = check,
    t_language = type(body.language) == "string" and body.language or "" }
end

--- Puts the caller's account in team `team` (its own account's fields that boards read).
function teams.enter(doc, team)
  doc.tid = team.tid
  doc.teamName, doc.teamIcon, doc.teamCity = team.t_name, team.t_icon, team.t_city
end

function teams.leave(req)
  local doc = req.account
  teams.closeAsk(req)
  doc.tid = 0
  doc.teamName, doc.teamIcon, doc.teamCity = nil, nil, nil
end

--- The answer of a creation or an edit: the settings under the call's names and the
--- caller's team record.
function teams.createAnswer(req, team)
  local doc = req.account
  return {
    data = { gid = "1", uid = req.uid, name = team.t_name, city = team.t_city, level = "1", icon = team.t_icon,
      info = team.t_desc, language = team.t_language, Service = "TeamService", Method = "creatTeamV2",
      imGroupId = string.format("%d", team.tid), tid = team.tid, check = team.t_check, open = team.t_type },
    team = { gid = 1, coin = doc.coin or 0, g_level = 1, g_help = 0, g_star = doc.star or 0, g_score = 0,
      help_others = doc.helpOthers or 0, tid = team.tid, uid = req.uid, t_level = "1", sign_day = "", tools = "" },
  }
end

--- A new team id: the founder's uid and how many teams it founded, so ids never repeat.
function teams.newTid(req)
  local founded = (req.account.teamsFounded or 0) + 1
  req.account.teamsFounded = founded
  return (tonumber(req.uid) or 0) * 1000 + founded
end

--- The open help requests of team `tid` as the chat shows them on entering the room:
--- one help line a member who asked, oldest first, each with who has helped it.
function teams.openHelps(req, tid)
  local asks = {}
  for _, entry in ipairs(membersOf(req, tid)) do
    local ask = entry.doc.helpAsk
    if ask then asks[#asks + 1] = { entry = entry, ask = ask } end
  end
  table.sort(asks, function(a, b)
    if a.ask.id ~= b.ask.id then return a.ask.id < b.ask.id end
    return a.entry.uid < b.entry.uid
  end)
  local lines = json.array()
  for i, open in ipairs(asks) do
    local doc, uid = open.entry.doc, open.entry.uid
    local users = helpersOf(req, uid, open.ask)
    local time = string.format("%d", open.ask.id)
    lines[i] = {
      type = teams.CHAT_HELP, uid = uid, sendTime = time, nick = doc.nickName or "", icon = doc.icon or "", msg = "",
      data = { uid = uid, gid = 1, Service = "TeamService", Method = "sendHelpV2", time = time, users = users,
        receiveState = #users >= teams.MAX_HELPS, cardId = open.ask.cardId, nickName = doc.nickName or "" },
    }
  end
  return lines
end

teams.founderOf = founderOf
teams.membersOf = membersOf
teams.helpsFor = helpsFor

--- The cards the caller may ask for: the owned heroes first, then the others, each
--- with how many copies the caller holds.
function teams.helpOffer(doc)
  local owned, others = {}, {}
  for _, row in ipairs(tables["Configs/card_config"] or {}) do
    local card = account.findCard(doc, row.id)
    local list = card and owned or others
    list[#list + 1] = { id = row.id, count = card and (card.count or 1) or 0 }
  end
  local offer = json.array()
  for _, list in ipairs({ owned, others }) do
    for _, entry in ipairs(list) do
      if #offer < teams.OFFER_SIZE then
        offer[#offer + 1] = { id = entry.id, count = entry.count, index = string.format("%d", #offer) }
      end
    end
  end
  return offer
end

function teams.isCard(cardId)
  for _, row in ipairs(tables["Configs/card_config"] or {}) do
    if row.id == cardId then return true end
  end
  return false
end

return teams
