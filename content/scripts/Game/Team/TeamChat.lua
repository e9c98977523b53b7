-- The team chat: the team's header (emblem, name, stars, who is online), the lines
-- of the room as they come, the help requests with their counters (those asked
-- before the page heard the room come from the server), the text field with Send,
-- and Ask, which opens the card picker. Lines are shown as typed. The cards team mates
-- sent the player wait on the server until the player's newest own request row's
-- Collect takes them; they fly home and the row keeps its counter.
local json = require("rapidjson")
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")
local TeamScreens = require("Game/Team/TeamScreens")
local TeamRows = require("Game/Team/TeamRows")

local TeamChat = {}
TeamChat.__index = TeamChat

local CONTENT = "Messages/Body/Viewport/Content"
local HEADER = "Header/Body/"
-- Chat message types of the room (the link's own numbering).
local Type = { TeamChat = 2, TeamHelp = 10, HelpOther = 11 }
-- The grant's source of collected help cards (a commodity type), and the server's
-- refusal of a collect with nothing waiting.
local TEAM_REQ_CARD, NOTHING_TO_COLLECT = 15, 4314
local MAX_HELPS = 5
-- Most lines the list keeps; older ones go.
local MAX_ROWS = 60

function TeamChat.new()
  -- waiting: the cards the player may collect, as the server last said plus the helps
  -- heard since.
  return setmetatable({ wired = false, helpRows = {}, ownRows = {}, waiting = 0 }, TeamChat)
end

function TeamChat:View()
  return self.gameObject:GetComponentOfType("UITeamChatListView")
end

function TeamChat:Init()
  if not self.wired then
    self.wired = true
    TeamScreens.WireField(self, "MsgInput")
    HomeUI.OnClick(self, "SendButton", function() self:Send() end)
    HomeUI.OnClick(self, "AskButton", function() TeamScreens.Raise("OnAskCardSelectView", true) end)
    HomeUI.OnClick(self, HEADER .. "MembersButton", function()
      HomeUI.Find(self, "Members"):GetComponentOfType("UITeamChatMemberListView"):Init()
    end)
    HomeUI.OnClick(self, HEADER .. "InfoButton", function()
      local team = Native.HttpService.Instance().TeamInfo
      Native.MainPageController.Instance():OpenTeamInfo(team, Native.TeamInfoType.Info)
    end)
    self.onProtocol = function(_, payload) self:OnMessage(payload) end
    Native.add(Native.ChatSocketManager.Instance(), "OnChatProtocol", self.onProtocol)
    -- The room is joined over a live link: again each time the link (re)connects.
    self.onConnected = function()
      if not self.gameObject:IsAlive() or TeamScreens.OwnTid() == 0 then return end
      self:View():EnterChatRoom()
      self:LoadOpenHelps()
    end
    Native.add(Native.ChatSocketManager.Instance(), "OnSocketConnected", self.onConnected)
  end
  TeamScreens.RefreshTeamInfo(function(info)
    if not self.gameObject:IsAlive() then return end
    local summary = Native.MySelfTeamInfo()
    summary.teamName, summary.teamIcon = info.t_name or "", info.t_icon or ""
    summary.memberCount, summary.teamLimit, summary.totalStar = info.item_count, info.team_limit, info.totalStar
    self:View():ShowTeamInfo(summary)
  end)
  if TeamScreens.OwnTid() ~= 0 then self:LoadOpenHelps() end
end

--- The team mates' open help requests, which the server keeps: those the page has
--- not heard in the room yet get their rows, with the helps they already have; and
--- how many cards wait for the player.
function TeamChat:LoadOpenHelps()
  Server.Quiet("/TeamService/getTeamChatInfoV2", function(answer)
    if not self.gameObject:IsAlive() or type(answer.Caches) ~= "table" then return end
    for _, line in ipairs(answer.Caches) do
      -- A request heard live meanwhile is at least as new as the kept one.
      if type(line) == "table" and line.type == Type.TeamHelp and not self.helpRows[line.uid or ""] then
        self:AddHelp(line)
      end
    end
    if math.type(answer.waiting) == "integer" then
      self.waiting = answer.waiting
      self:ShowCollect()
    end
  end)
end

local function ownUid() return Native.HttpService.Instance().Uid end

--- Collect shows on the player's newest own request row while cards wait, on no other.
function TeamChat:ShowCollect()
  local newest = self.helpRows[ownUid()]
  local kept = {}
  for _, row in ipairs(self.ownRows) do
    if row:IsAlive() then
      kept[#kept + 1] = row
      Native.HomeUITools.Show(row, "CollectButton", newest ~= nil and row == newest.row and self.waiting > 0)
    end
  end
  self.ownRows = kept
end

--- Takes the waiting cards: they fly home, and Collect goes. A refusal (nothing waits
--- any more) takes nothing and Collect goes too; no answer keeps it for another try.
function TeamChat:Collect()
  if self.collecting then return end
  self.collecting = true
  Server.Call("/TeamService/receiveHelpV2", {}, function(answer)
    self.collecting = false
    self.waiting = 0
    if Server.Alive(self.gameObject) then self:ShowCollect() end
    Server.Fly(answer, TEAM_REQ_CARD)
  end, function(code)
    self.collecting = false
    if code ~= NOTHING_TO_COLLECT or not Server.Alive(self.gameObject) then return end
    self.waiting = 0
    self:ShowCollect()
  end)
end

function TeamChat:DoDestroy()
  local chat = Native.ChatSocketManager.Instance()
  if self.onProtocol then Native.remove(chat, "OnChatProtocol", self.onProtocol) end
  if self.onConnected then Native.remove(chat, "OnSocketConnected", self.onConnected) end
end

function TeamChat:ShowTeamInfo(info)
  HomeUI.SetText(self, HEADER .. "TeamName", info.teamName)
  HomeUI.SetText(self, HEADER .. "Stars", info.totalStar)
  HomeUI.SetText(self, HEADER .. "Online", TeamScreens.Members(info.memberCount, info.teamLimit))
  HomeUI.SetSprite(self, HEADER .. "TeamIcon", Native.ConfigResourceLoader.Instance():GetTeamIconImage(info.teamIcon))
end

function TeamChat.EnterChatRoom()
  Native.ChatSocketManager.Instance():EnterChatRoom(true)
end

function TeamChat.LeaveTeam()
  Native.ChatSocketManager.Instance():QuitChatRoom()
end

function TeamChat:Send()
  local input = HomeUI.Find(self, "MsgInput"):GetComponentOfType("InputField")
  local text = input:Text()
  if text:match("^%s*$") then return end
  Native.ChatService.Instance():SendChatMsg(text, Native.TeamPostType.Member)
  input:SetText("")
end

local function trim(content)
  local transform = content:GetTransform()
  -- The three templates stay first; the oldest copy after them goes.
  while transform:ChildCount() - 3 > MAX_ROWS do transform:GetChild(3):GetSceneObject():DestroyNow() end
end

--- A peer's field as a text: numbers written out, anything else (a list, a table) empty.
local function text(value)
  if type(value) == "string" then return value end
  if type(value) == "number" then return tostring(math.tointeger(value) or value) end
  return ""
end

function TeamChat:AddLine(fields)
  local own = fields.uid == Native.HttpService.Instance().Uid
  local content = HomeUI.Find(self, CONTENT)
  local row = TeamRows.Add(content, own and "SelfMsg" or "OtherMsg")
  local line = Native.ChatData()
  line.type, line.uid, line.nick, line.msg = Type.TeamChat, text(fields.uid), text(fields.nick), text(fields.msg)
  line.sendTime = os.date("!%H:%M", (Native.LurvikTools.Instance():GetTimeStamp(false)) // 1000)
  row:GetComponentOfType(own and "UITeamChatSelfMsgItemView" or "UITeamChatOtherMsgItemView"):Init(line)
  trim(content)
end

function TeamChat:AddHelp(fields)
  local data = type(fields.data) == "table" and fields.data or {}
  local help = Native.ChatHelpData()
  local cardId = type(data.cardId) == "number" and math.tointeger(data.cardId) or 0
  help.uid, help.cardId, help.nickName = text(fields.uid), cardId, text(data.nickName)
  local row = TeamRows.Add(HomeUI.Find(self, CONTENT), "HelpRow")
  row:GetComponentOfType("UITeamChatHelpItemView"):Init(help)
  -- One open request a player: a newer one replaces the row that answers.
  if help.uid == ownUid() then
    self.ownRows[#self.ownRows + 1] = row
    Native.HomeUITools.OnClick(row, "CollectButton", function() self:Collect() end)
  end
  self.helpRows[help.uid] = { row = row, helpers = {}, helps = 0 }
  for _, helper in ipairs(type(data.users) == "table" and data.users or {}) do
    self:OnHelped({ to = help.uid, uid = helper })
  end
  if help.uid == ownUid() then self:ShowCollect() end
  trim(HomeUI.Find(self, CONTENT))
end

--- A team mate answered a request: its row shows one more help, once per helper; a
--- full request, or one the player answered, has no Help button. A help for the
--- player's own request is one more card waiting.
function TeamChat:OnHelped(fields)
  local entry = self.helpRows[fields.to or ""]
  if not entry or not entry.row:IsAlive() or entry.helpers[fields.uid or ""] then return end
  entry.helpers[fields.uid or ""] = true
  if entry.helps < MAX_HELPS and fields.to == ownUid() then
    self.waiting = self.waiting + 1
    self:ShowCollect()
  end
  entry.helps = entry.helps + 1
  local count = Native.HomeUITools.Find(entry.row, "Count"):GetComponentOfType("UITeamHelpCountView")
  local full = not count:BeHelp()
  if full or fields.uid == Native.HttpService.Instance().Uid then
    Native.HomeUITools.Show(entry.row, "HelpButton", false)
  end
end

function TeamChat:OnMessage(payload)
  local ok, fields = pcall(json.decode, payload)
  if not ok or type(fields) ~= "table" then return end
  if fields.type == Type.TeamChat then
    self:AddLine(fields)
  elseif fields.type == Type.TeamHelp then
    self:AddHelp(fields)
  elseif fields.type == Type.HelpOther then
    self:OnHelped(fields)
  end
end

return TeamChat
