-- The battle link's script side: the handler table of the battle socket. It opens the
-- link the sign-up names, hands every received frame to the session's codec (once:
-- frames are numbered, and a frame seen before is skipped), sends the own frames the
-- codec builds, and comes back after a drop with the number of the last frame it saw,
-- so that the server resends what was missed. Refused sends wait for the next open, and
-- so do frames the socket accepted but could not write before the link went. A link that
-- does not come back within its limit ends the battle, lost.
local BattleMessage = require("Game/Network/Messages/BattleMessage")

local BattleSocket = {}
BattleSocket.__index = BattleSocket

local MODULE = "Game/Network/BattleSocket"
-- Frame numbers the client sends; the server answers with the same ones.
local Protocol = { CustomData = 2003, Join = 3000, Ready = 3001, RoundSwitch = 3002, Surrender = 3019,
  MatchAI = 3101, BattleOver = 3601 }
BattleSocket.Protocol = Protocol
-- Seconds between two tries to come back, and how long to keep trying.
local RETRY_SECONDS = 1
local RETRY_LIMIT_SECONDS = 45
-- Real seconds a headless game waits for the other side before its own clock runs on.
local PEER_WAIT_SECONDS = 15
local SEARCH_WAIT_SECONDS = 3

local instance

function BattleSocket.GetInstance()
  if not instance then instance = setmetatable({ pending = {}, unsentAt = 1 }, BattleSocket) end
  return instance
end

local function net() return Native.NetService.Instance() end
local function socket() return Native.WSManager.GetInstance() end

local function ownId()
  local user = Native.BattleInfo.UserInfo
  return user and user.UserId or ""
end

local function roomNo()
  local info = Native.BattleInfo.InitInfo
  return info and info.roomNo or ""
end

--- Opens the link for a search; the session gets a fresh codec for it.
function BattleSocket.Open(url)
  local self = BattleSocket.GetInstance()
  self.url, self.lastSeq, self.inBattle, self.over, self.closing = url, 0, false, false, false
  self.pending, self.unsentAt, self.retryUntil, self.down, self.gaveUp = {}, 1, nil, false, false
  net():PrepareConnection()
  local ws = socket()
  ws:BindScript(MODULE)
  ws:Connect(url)
  -- A search waits for the other player only briefly: its own countdowns go on.
  ws:HoldClockUntilMessage(SEARCH_WAIT_SECONDS)
  BattleMessage.transport = function(text) self:Send(Protocol.CustomData, { CustomData = text }) end
end

--- Closes the link for good: the search was given up or the battle is over.
function BattleSocket.Close()
  local self = BattleSocket.GetInstance()
  self.closing, self.inBattle = true, false
  BattleMessage.transport = nil
  local ws = socket()
  if ws then ws:Disconnect(true) end
end

-- The record of one outgoing frame, with the header every frame carries.
local RECORDS = { [Protocol.CustomData] = "WCustomDataParam", [Protocol.RoundSwitch] = "WRoundSwitchParam" }

local function frame(protocol, seq, fields)
  local record = Native[RECORDS[protocol] or "WCommonParam"]()
  record.protocol, record.seq, record.symbol = protocol, seq or 0, ""
  record.uid, record.roomNo = ownId(), roomNo()
  for key, value in pairs(fields or {}) do record[key] = value end
  return net():WSDataHelper():Transfer2Bytes(record)
end

--- Sends one frame; while the link is down it waits for the way back.
function BattleSocket:Send(protocol, fields)
  if not net():WSDataHelper() then return false end
  local bytes = frame(protocol, 0, fields)
  local ws = socket()
  if ws and ws:State() == 1 and ws:SendMessage(bytes) then return true end
  self.pending[#self.pending + 1] = bytes
  return false
end

--- The game waits for the other side: a headless run holds its clock until the next
--- frame arrives (a window's clock runs on regardless).
function BattleSocket.WaitForPeer()
  local ws = socket()
  if ws then ws:HoldClockUntilMessage(PEER_WAIT_SECONDS) end
end

function BattleSocket.SendReady()
  return BattleSocket.GetInstance():Send(Protocol.Ready)
end

function BattleSocket.ReportTurn(rounds, side, score, oppositeScore)
  return BattleSocket.GetInstance():Send(Protocol.RoundSwitch,
    { rounds = rounds, side = side, score = score, oppositeScore = oppositeScore })
end

function BattleSocket.Surrender()
  return BattleSocket.GetInstance():Send(Protocol.Surrender)
end

-- ---- The socket's events ---------------------------------------------------------------

function BattleSocket:onConnected()
  self.retryUntil, self.down = nil, false
  local ws = socket()
  ws:SendMessage(frame(Protocol.Join, self.lastSeq))
  local waiting = self.pending
  self.pending = {}
  for _, bytes in ipairs(waiting) do
    if not ws:SendMessage(bytes) then self.pending[#self.pending + 1] = bytes end
  end
  net():HandleConnect()
end

--- A frame the socket accepted and could not send before the link went (they come
--- in sending order, before the close): it goes out on the way back, ahead of the
--- frames refused since. A join is not kept: the way back sends its own.
function BattleSocket:onUnsent(data)
  if #data < 12 then return end
  local _, protocol = string.unpack(">i4i2", data, 7)
  if protocol == Protocol.Join then return end
  table.insert(self.pending, math.min(self.unsentAt, #self.pending + 1), data)
  self.unsentAt = self.unsentAt + 1
end

function BattleSocket:onHandleMessage(data)
  if #data < 12 then return end
  local seq, protocol = string.unpack(">i4i2", data, 7)
  if seq <= self.lastSeq then return end
  self.lastSeq = seq
  if protocol == Protocol.Join then self.inBattle = true end
  if protocol == Protocol.BattleOver then self.over = true end
  -- Nobody to play: the server closes the link and the robot plays.
  if protocol == Protocol.MatchAI then self.closing = true end
  local codec = net():WSDataHelper()
  if codec then codec:HandleData(data) end
  if self.over then BattleSocket.Close() end
end

function BattleSocket:Lost(why)
  Native.PLDebug.LogWarning("battle link lost: " .. tostring(why))
  self.unsentAt = 1
  -- Only a battle's link comes back; a search's is the search's to give up.
  if self.closing or not self.inBattle or self.over then return end
  self.down = true
  net():HandleClose()
  local now = Native.Time.RealtimeSinceStartup()
  self.retryUntil = self.retryUntil or now + RETRY_LIMIT_SECONDS
  if now > self.retryUntil then return self:GiveUp() end
  Native.LurvikTools.Instance():DOLateExec(RETRY_SECONDS, function()
    if not self.closing and not self.over and self.url then socket():Connect(self.url) end
  end)
end

--- True while a battle's link is lost and being tried again.
function BattleSocket.IsDown()
  local self = BattleSocket.GetInstance()
  return self.down and not self.closing and not self.over
end

--- True once the battle's link was given up: the player stayed away past the limit.
function BattleSocket.GaveUp()
  return BattleSocket.GetInstance().gaveUp
end

--- The way back stayed shut for its whole limit, or the player's offline allowance ran out
--- while it was shut: the server, when it is there, has ended the battle with this side's
--- loss, or it is gone, or came back without the battle. Nothing more will arrive over
--- the link, so the battle ends here, lost (the count told the player so); waiting on
--- would hold the opponent's turn for ever. Once only.
function BattleSocket:GiveUp()
  if self.closing then return end
  self.closing, self.gaveUp = true, true
  Native.PLDebug.LogWarning("the battle link did not come back: the battle ends here, lost")
  local controller = Native.Match3Controller.Instance()
  local ending = Native.SignalBus.OnSurrender
  if ending and controller and not controller:IsEndState() then ending() end
end

function BattleSocket:onDisconnected(code, message)
  self:Lost(("closed %s %s"):format(tostring(code), tostring(message)))
end

function BattleSocket:onError(reason)
  self:Lost(reason)
end

return BattleSocket
