-- The player's name as teams and boards show it, and the teams: listing and search,
-- a team's profile and members, founding, editing, joining and leaving, and card
-- help among team mates.
local profile = require("profile")
local teams = require("teams")

local TeamService = {}

--- A new nickname, kept as typed.
function TeamService.updateNickNameV2(req)
  local name = req.body.nickName
  if not profile.validName(name) then return nil, profile.BAD_NAME, "not a name" end
  req.account.nickName = name
  return {}
end

local function teamId(value)
  local tid = math.tointeger(tonumber(value))
  return tid and tid > 0 and tid or nil
end

--- The open teams and those matching `search`.
function TeamService.getTeamListV2(req)
  return { team = teams.list(req, req.body.search) }
end

function TeamService.getTeamInfo(req)
  local info = teamId(req.body.tid) and teams.info(req, teamId(req.body.tid))
  if not info then return nil, teams.NO_SUCH_TEAM, "no such team" end
  return info
end

--- A team's profile with its members.
function TeamService.getTeamItemsV2(req)
  local items = teamId(req.body.tid) and teams.items(req, teamId(req.body.tid))
  if not items then return nil, teams.NO_SUCH_TEAM, "no such team" end
  return items
end

--- Founds a team for coins; the founder is its first member. When teams open for a
--- player is the client's to show.
function TeamService.creatTeamV2(req)
  local doc = req.account
  if (doc.tid or 0) ~= 0 then return nil, teams.IN_A_TEAM, "already in a team" end
  local team, code = teams.settings(req.body)
  if not team then return nil, code, "not a team" end
  if (doc.coin or 0) < teams.CREATE_COINS then return nil, teams.TOO_FEW_COINS, "too few coins" end
  doc.coin = doc.coin - teams.CREATE_COINS
  team.tid = teams.newTid(req)
  team.founder = req.uid
  doc.foundedTeam = team
  teams.enter(doc, team)
  return teams.createAnswer(req, team)
end

--- New settings for the caller's team; only its founder may change them.
function TeamService.updateTeamV2(req)
  local doc = req.account
  local team = doc.foundedTeam
  if not team or team.tid ~= (doc.tid or 0) then return nil, teams.NOT_FOUNDER, "not the team's founder" end
  local settings, code = teams.settings(req.body)
  if not settings then return nil, code, "not a team" end
  for key, value in pairs(settings) do team[key] = value end
  teams.enter(doc, team)
  return teams.createAnswer(req, team)
end

function TeamService.joinTeamV2(req)
  local doc = req.account
  if (doc.tid or 0) ~= 0 then return nil, teams.IN_A_TEAM, "already in a team" end
  local tid = teamId(req.body.tid)
  local _, team = teams.founderOf(req, tid or 0)
  if not team or #teams.membersOf(req, tid) == 0 then return nil, teams.NO_SUCH_TEAM, "no such team" end
  if team.t_type ~= 1 then return nil, teams.CLOSED, "the team is closed" end
  if #teams.membersOf(req, tid) >= teams.LIMIT then return nil, teams.FULL, "the team is full" end
  if (doc.cup or 0) < (team.t_check or 0) then return nil, teams.TOO_FEW_CUPS, "too few cups" end
  teams.enter(doc, team)
  return {}
end

function TeamService.leaveTeamV2(req)
  local doc = req.account
  if (doc.tid or 0) == 0 then return nil, teams.NOT_IN_A_TEAM, "in no team" end
  teams.leave(req)
  return {}
end

--- The cards the caller may ask the team for.
function TeamService.getTeamHelpCard(req)
  return { cardList = teams.helpOffer(req.account) }
end

--- What the team chat shows on entering the room: the team mates' open help requests,
--- and how many cards wait for the caller to collect.
function TeamService.getTeamChatInfoV2(req)
  local tid = req.account.tid or 0
  if tid == 0 then return nil, teams.NOT_IN_A_TEAM, "in no team" end
  return { type = teams.CHAT_CACHE, online = 0, Caches = teams.openHelps(req, tid), waiting = teams.waitingCount(req) }
end

--- Asks the team for one hero card; a new request replaces the open one, whose cards
--- not collected yet wait for the next collection.
function TeamService.sendHelpV2(req)
  local doc = req.account
  if (doc.tid or 0) == 0 then return nil, teams.NOT_IN_A_TEAM, "in no team" end
  local cardId = math.tointeger(req.body.cardId)
  if not cardId or not teams.isCard(cardId) then return nil, teams.BAD_CARD, "not a card" end
  teams.closeAsk(req)
  doc.helpAsk = { id = req.now, cardId = cardId, collected = 0 }
  return {}
end

--- Grants the cards the caller's team mates sent that wait for it (see
--- teams.waitingHelps), once; with nothing waiting, refused and nothing changes.
function TeamService.receiveHelpV2(req)
  if (req.account.tid or 0) == 0 then return nil, teams.NOT_IN_A_TEAM, "in no team" end
  local grant = teams.collectHelps(req)
  if not grant then return nil, teams.NOTHING_TO_COLLECT, "nothing to collect" end
  return grant
end

--- Sends a card to the team mate `toId` for its open request, once per request.
function TeamService.helpV2(req)
  local doc = req.account
  local toId = req.body.toId
  if (doc.tid or 0) == 0 then return nil, teams.NOT_IN_A_TEAM, "in no team" end
  if type(toId) ~= "string" or toId == req.uid then return nil, teams.NO_REQUEST, "no such request" end
  local asker
  for _, member in ipairs(teams.membersOf(req, doc.tid)) do
    if member.uid == toId then asker = member end
  end
  local ask = asker and asker.doc.helpAsk
  if not ask then return nil, teams.NO_REQUEST, "no such request" end
  doc.helped = doc.helped or {}
  if doc.helped[toId] == ask.id then return nil, teams.ALREADY_HELPED, "already helped" end
  if teams.helpsFor(req, toId, ask) >= teams.MAX_HELPS then return nil, teams.NO_REQUEST, "the request is full" end
  doc.helped[toId] = ask.id
  -- The answer is a bare result, so a help moves no goods: the client could not show them.
  doc.helpOthers = (doc.helpOthers or 0) + 1
  return {}
end

return TeamService
