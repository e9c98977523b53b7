-- The chat link's protocol, in the chat service's and the chat facade's patch slots:
-- opening the link to the address the login handed out, joining the team room,
-- chat lines and the friend-battle messages (challenge, answer, readiness, rematch)
-- as JSON after the frame's ids, and decoding what arrives into the facade's and the
-- hub's events. A link that drops is tried again every few seconds until it is back;
-- when the server refuses the address (its tickets do not outlive a restart), a fresh
-- one is asked for with the login request, and the next try uses it. The room hears
-- only a link that has joined it, so a line typed before the join is confirmed (just
-- after joining a team, or while a dropped link comes back) waits and goes then.
local json = require("rapidjson")
local ModelManager = require("Game/Model/ModelManager")
local HallMessage = require("Game/Network/Messages/HallMessage")

local ChatLink = { installed = false }

local Command = { Join = "1001", Chat = "1002", Friend = "1003" }
local ChatType = { EnterRoom = 1, TeamChat = 2, BattleRequest = 61, BattleReply = 62, FriendReady = 63,
  ReMatch = 64 }
-- Seconds between two tries to bring a dropped link back.
local RECONNECT_SECONDS = 2
-- The hub event each friend-battle message raises.
local FRIEND_EVENTS = { [ChatType.BattleRequest] = "OnRequestFriendMatch",
  [ChatType.BattleReply] = "OnReplyFriendMatch", [ChatType.FriendReady] = "OnInviteesReady",
  [ChatType.ReMatch] = "OnFriendRematch" }
-- The fields of a friend-battle message and the kind of value each holds: a peer's
-- field of another kind is left out, so that one bad field cannot lose the message.
local FRIEND_FIELDS = { type = "integer", uid = "text", nick = "text", icon = "text", value = "integer",
  time = "text", destuid = "text", msg = "text", version = "text" }

-- A fresh address is being asked for: one request at a time.
local renewing = false

local function service() return Native.ChatService.Instance() end
local function manager() return Native.ChatSocketManager.Instance() end

local function userInfo() return ModelManager.GetInstance():GetUserInfoData() or {} end

local function teamId()
  local team = userInfo().team
  return team and team.tid or 0
end

local function ownCups()
  local team = userInfo().team
  return team and team.g_cup or 0
end

local function raise(event, ...)
  if event then event(...) end
end

--- "cmd:room:uid:gid{payload}" -> its parts; nil for anything else.
function ChatLink.ParseFrame(text)
  local command, room, uid, rest = text:match("^(%d%d%d%d):([^:]*):([^:]*):(.*)$")
  if not command then return nil end
  local gid, payload = rest:match("^(%d*)(.*)$")
  return { command = command, room = room, uid = uid, gid = gid, payload = payload }
end

local function frame(command, room, payload)
  local chat = service()
  return string.format("%s:%s:%s:%d%s", command, tostring(room), chat.Uid, chat.Gid, payload)
end

-- Most friend messages that wait for the link to open; beyond, the oldest gives way.
local MAX_HELD_FRIEND = 20
-- Friend messages that wait for the link, oldest first: { to = uid, type, payload }.
local heldFriend = {}

local function dropHeldFriend(why)
  for _, message in ipairs(heldFriend) do
    Native.PLDebug.LogWarning(("friend message of type %d to %s dropped: %s"):format(message.type, message.to, why))
  end
  heldFriend = {}
end

--- The link is open: the friend messages that waited for it go, in the order sent.
local function sendHeldFriend()
  local waiting = heldFriend
  heldFriend = {}
  for _, message in ipairs(waiting) do
    Native.PLDebug.Log(("friend message of type %d sent to %s once the link opened"):format(message.type,
      message.to))
    service():SendFriendsImData(message.payload)
  end
end

-- A friend-battle message to one player, with the sender's name and picture. The
-- transport drops what it is handed before the link is open, so a message sent while
-- the link connects (or comes back after a drop) waits for it.
local function sendFriend(otherUid, type, value, msg)
  local info = userInfo()
  local chat = service()
  local payload = json.encode({ type = type, uid = chat.Uid, nick = info.nickName or "", icon = info.icon or "",
    value = value, destuid = otherUid, msg = msg or "", version = chat:Version() })
  local socket = chat:ChatWS()
  if not socket then
    return Native.PLDebug.LogWarning(("friend message of type %d to %s dropped: no link"):format(type, otherUid))
  end
  if socket:IsOpened() then return chat:SendFriendsImData(payload) end
  if #heldFriend >= MAX_HELD_FRIEND then
    local oldest = table.remove(heldFriend, 1)
    Native.PLDebug.LogWarning(("friend message of type %d to %s dropped: %d newer messages wait for the link"):format(
      oldest.type, oldest.to, MAX_HELD_FRIEND))
  end
  heldFriend[#heldFriend + 1] = { to = otherUid, type = type, payload = payload }
  Native.PLDebug.Log(("friend message of type %d to %s waits for the link to open"):format(type, otherUid))
end

--- The value as the field's kind: a text (numbers written out) or a whole number; nil when it is neither.
local function fieldValue(kind, value)
  if kind == "integer" then return type(value) == "number" and math.tointeger(value) or nil end
  if type(value) == "string" then return value end
  if type(value) == "number" then return tostring(math.tointeger(value) or value) end
  return nil
end

--- A friend-battle record of a decoded payload; fields of the wrong kind are logged and left out.
function ChatLink.FriendRecord(fields)
  local record = Native.FriendMatchData()
  for key, kind in pairs(FRIEND_FIELDS) do
    local value = fields[key]
    if value ~= nil then
      local fitting = fieldValue(kind, value)
      if fitting == nil then
        Native.PLDebug.LogWarning(("friend message field %s left out: %s expected"):format(key, kind))
      else
        record[key] = fitting
      end
    end
  end
  return record
end

local function onFriendFrame(parts)
  local ok, fields = pcall(json.decode, parts.payload)
  if not ok or type(fields) ~= "table" or math.type(fields.type) ~= "integer" then return end
  -- The frame's sender is the one the server vouched for, whatever the payload claims.
  fields.uid = parts.uid
  local data = ChatLink.FriendRecord(fields)
  raise(Native.SignalBus[FRIEND_EVENTS[fields.type] or ""], data)
  raise(manager().OnFriendsMatchProtocol, fields.type, data)
end

-- A room payload names its sender as the server vouched for it, whatever it claims.
local function vouched(parts)
  local ok, fields = pcall(json.decode, parts.payload)
  if not ok or type(fields) ~= "table" then return parts.payload end
  fields.uid = parts.uid
  return json.encode(fields)
end

-- Most room lines that wait for the join; beyond, the oldest gives way.
local MAX_HELD = 20
-- Room lines that wait for the join, oldest first: { room = team id, type, payload }.
local held = {}

local function dropHeld(why)
  for _, line in ipairs(held) do
    Native.PLDebug.LogWarning(("chat line of type %s dropped: %s"):format(tostring(line.type), why))
  end
  held = {}
end

--- The room `room` is joined: the lines that wait for it go, in the order typed; a
--- line typed for another team (left since) goes nowhere.
local function sendHeld(socket, room)
  local waiting = held
  held = {}
  for _, line in ipairs(waiting) do
    if line.room == room then
      Native.PLDebug.Log(("chat line of type %s sent to room %d once joined"):format(tostring(line.type), room))
      socket:SendMsg(frame(Command.Chat, room, line.payload))
    else
      Native.PLDebug.LogWarning(("chat line of type %s dropped: typed for team %d"):format(tostring(line.type),
        line.room))
    end
  end
end

--- Sends a room frame with the payload `fields`, or keeps it until the room is joined;
--- false (and a warning) when the player is in no team.
local function sendToRoom(fields)
  local chat = service()
  local room = teamId()
  if room == 0 then
    Native.PLDebug.LogWarning(("chat line of type %s dropped: not in a team"):format(tostring(fields.type)))
    return false
  end
  local socket = chat:ChatWS()
  if socket and chat:IsJoinedTeam() then
    Native.PLDebug.Log(("chat line of type %s sent to room %d"):format(tostring(fields.type), room))
    socket:SendMsg(frame(Command.Chat, room, json.encode(fields)))
    return true
  end
  if #held >= MAX_HELD then
    local oldest = table.remove(held, 1)
    Native.PLDebug.LogWarning(("chat line of type %s dropped: %d newer lines wait for the room"):format(
      tostring(oldest.type), MAX_HELD))
  end
  held[#held + 1] = { room = room, type = fields.type, payload = json.encode(fields) }
  Native.PLDebug.Log(("chat line of type %s waits for room %d: %s"):format(tostring(fields.type), room,
    socket and "not joined yet" or "no link"))
  return true
end

local function onRoomFrame(parts, type)
  local chat = service()
  if parts.command == Command.Join and parts.uid == chat.Uid then
    Native.PLDebug.Log(("chat room %s joined"):format(parts.room))
    chat:SetIsJoinedTeam(true)
    local socket = chat:ChatWS()
    if socket then sendHeld(socket, teamId()) end
    return
  end
  Native.PLDebug.Log(("chat frame %s of uid %s heard in room %s"):format(parts.command, parts.uid, parts.room))
  raise(manager().OnChatProtocol, type, vouched(parts))
end

local DECODERS = {
  [Command.Friend] = onFriendFrame,
  [Command.Join] = function(parts) onRoomFrame(parts, ChatType.EnterRoom) end,
  [Command.Chat] = function(parts) onRoomFrame(parts, ChatType.TeamChat) end,
}

local ServicePatches = {}

function ServicePatches.StartSocket(chat, address, uid, gid, autoReconnect)
  chat.Url, chat.Uid, chat.Gid = address, uid, gid
  chat:SetAutoReconnect(autoReconnect)
  local socket = Native.ChatWebSocket()
  chat:AttachSocket(socket)
  socket:Connect(chat:LinkAddress())
end

function ServicePatches.HeartbeatCheckTimeout(chat)
  if chat:AutoReconnect() and not chat:IsReconnectChecking() then chat:StartReconnectCheck(RECONNECT_SECONDS) end
end

-- The link's connected step joins again, each time it opens: a join asked for before it
-- is open waits for that, and so do the friend messages sent meanwhile.
function ServicePatches.JoinChatRoom(chat)
  local socket = chat:ChatWS()
  if not socket then return Native.PLDebug.LogWarning("chat join not sent: no socket") end
  if not socket:IsOpened() then return Native.PLDebug.Log("chat join waits for the link to open") end
  sendHeldFriend()
  Native.PLDebug.Log(("chat join sent to room %d"):format(teamId()))
  socket:SendMsg(frame(Command.Join, teamId(), json.encode({ version = chat:Version() })))
end

function ServicePatches.SendChatMsg(chat, msg, postType)
  local info = userInfo()
  sendToRoom({ type = ChatType.TeamChat, uid = chat.Uid, teamPostType = postType, nick = info.nickName or "",
    icon = info.icon or "", msg = msg })
end

--- Sends a room message of the team screens' own (a help request or answer) as given;
--- false when it cannot go (the player is in no team).
ChatLink.SendRoomPayload = sendToRoom

function ServicePatches.BattleRequestFriendsMatch(_, otherUid)
  sendFriend(otherUid, ChatType.BattleRequest, ownCups())
end

function ServicePatches.BattleResponseFriendsMatch(_, otherUid, value, msg)
  sendFriend(otherUid, ChatType.BattleReply, value, msg)
end

function ServicePatches.BattleFirendsRematch(_, otherUid, value)
  sendFriend(otherUid, ChatType.ReMatch, value)
end

function ServicePatches.OnReceivedHeartbeat() end

local ManagerPatches = {}

function ManagerPatches.StartSocket()
  local address = userInfo().imUrl
  local uid = Native.HttpService.Instance().Uid
  if not address or address == "" or uid == "" then return end
  local chat = service()
  if chat:ChatWS() then return end
  chat:StartSocket(address, uid, Native.Defines.HttpVal.Gid, true)
end

--- The server refused the link's address: asks for a fresh one, which the reconnect
--- check (every RECONNECT_SECONDS) picks up. A refusal while asking changes nothing,
--- and a failed ask is repeated only at the next refusal, so it never runs unpaused.
function ChatLink.RenewAddress()
  if renewing then return end
  renewing = true
  HallMessage.RenewChatAddress(function(address)
    renewing = false
    local chat = service()
    -- A link stopped meanwhile stays stopped.
    if chat:ChatWS() and address ~= "" then chat.Url = address end
  end, function() renewing = false end)
end

local function onDisconnected()
  local chat = service()
  local socket = chat:ChatWS()
  if socket and socket:HandshakeDeclined() then ChatLink.RenewAddress() end
  chat:HeartbeatCheckTimeout()
end

-- A link stopped for good (the player logged out) has nobody left to send for.
function ManagerPatches.StopSocket()
  dropHeldFriend("the link is stopped")
  service():StopChatWS()
end
function ManagerPatches.EnterChatRoom() service():JoinChatRoom() end
function ManagerPatches.QuitChatRoom()
  dropHeld("the team is left")
  service():QuitChatRoom()
end

function ManagerPatches.OnReceiveMsg(_, text)
  local parts = ChatLink.ParseFrame(text)
  local decode = parts and DECODERS[parts.command]
  if decode then decode(parts) end
end

function ManagerPatches.OnWSConnected() raise(manager().OnSocketConnected) end

--- Fills the slots once, and routes the service's events to the facade.
function ChatLink.Install()
  if ChatLink.installed then return end
  ChatLink.installed = true
  for name, fn in pairs(ServicePatches) do Native.patch(Native.ChatService, name, fn) end
  for name, fn in pairs(ManagerPatches) do Native.patch(Native.ChatSocketManager, name, fn) end
  -- The handlers look the service up each time: holding it here would keep it alive
  -- through its own events.
  local chat = service()
  Native.add(chat, "OnSocketReceived", function(text) manager():OnReceiveMsg(text) end)
  Native.add(chat, "OnSocketConnected", function() manager():OnWSConnected() end)
  Native.add(chat, "OnSocketDisconnected", onDisconnected)
  Native.add(chat, "OnSocketHeartbeatFailed", function() service():HeartbeatCheckTimeout() end)
end

return ChatLink
