-- What the team screens share: the team requests with the changes that follow a
-- join, a founding and a leave (the login's team record, the current team, the chat
-- link's room and the hub's events), the patch slots of the compiled team views that
-- have no body of their own, and the texts of the server's refusals and of a team's size and kind.
local HomeUI = require("Game/Home/HomeUI")

local TeamScreens = { installed = false }

-- Teams open at this many cups (the highest ever reached), founding costs coins.
TeamScreens.UNLOCK_CUPS = Native.Defines.Val.TeamUnlockMinCup
TeamScreens.CREATE_COINS = Native.Defines.teamVal.CreateTeamCoin
TeamScreens.ICONS = { "flag1", "flag2", "flag3", "flag4", "flag5", "flag6", "flag7", "flag8", "flag9", "flag10",
  "flag11", "flag12" }

-- The server's refusals that the player reads in words of their own ("team.refusal.<code>");
-- other codes get the general text.
local REFUSALS = { [4302] = true, [4303] = true, [4304] = true, [4305] = true, [4306] = true, [4307] = true,
  [4308] = true, [4309] = true, [4310] = true, [4311] = true, [4312] = true }

function TeamScreens.Refusal(code)
  return HomeUI.Text(REFUSALS[code] and ("team.refusal." .. code) or "team.refusal.other")
end

--- A team's kind as its button names it: open to all, or closed.
function TeamScreens.TypeName(teamType)
  return HomeUI.Text(teamType == 1 and "team.type.open" or Native.Defines.LocalLizedKey.TeamsClose)
end

--- "12/30 members".
function TeamScreens.Members(count, limit)
  return HomeUI.Format("team.members.count", count, limit)
end

local function service() return Native.HttpService.Instance() end

local function raise(name, ...)
  local slot = Native.SignalBus[name]
  if slot then slot(...) end
end
TeamScreens.Raise = raise

--- The login's team record (nil before a login).
function TeamScreens.LoginTeam()
  local login = service().LoginResult
  return login and login.team or nil
end

function TeamScreens.OwnTid()
  local team = TeamScreens.LoginTeam()
  return team and team.tid or 0
end

function TeamScreens.Unlocked()
  local team = TeamScreens.LoginTeam()
  return team ~= nil and (team.max_cup or 0) >= TeamScreens.UNLOCK_CUPS
end

-- While the team lesson runs, the lock screen stays up with its Unlock button until the
-- player taps it; a restart or another visit shows the teams themselves.
TeamScreens.awaitingUnlock = false

--- The lock screen's Unlock button was tapped: teams are unlocked for good (the lesson
--- reads this key), and the tab shows them.
function TeamScreens.Unlock()
  TeamScreens.awaitingUnlock = false
  Native.engine.Preferences.SetInt(Native.Defines.NameVal.UnlockTeam, 1)
  Native.engine.Preferences.Save()
  raise("OnUnlockTeam")
end

--- The chat link's room comes from its address: a new team needs a new link.
local function relink()
  local chat = Native.ChatSocketManager.Instance()
  chat:StopSocket()
  chat:StartSocket()
end

local function enterTeam(tid)
  local team = TeamScreens.LoginTeam()
  if team then
    team.tid = tid
    team.t_level = 1
  end
  relink()
end

--- Reads the player's team into `HttpService.TeamInfo`; `onDone(info)` after.
function TeamScreens.RefreshTeamInfo(onDone)
  local tid = TeamScreens.OwnTid()
  if tid == 0 then
    service().TeamInfo = Native.Pelorin.Match3.Datas.TeamInfoResult()
    if onDone then onDone(service().TeamInfo) end
    return
  end
  local param = Native.SCommonTeamParam()
  param.tid = tid
  service():RequestTeamInfo(param, function(info)
    service().TeamInfo = info
    if onDone then onDone(info) end
  end, function() end)
end

--- Opens the card of the team `tid` (a row of the teams' ranking) from the server's
--- record of it: the player's own team's card, or another's with Join.
function TeamScreens.OpenTeam(tid)
  local param = Native.SCommonTeamParam()
  param.tid = tid
  service():RequestTeamInfo(param, function(info)
    local home = Native.MainPageController.Instance()
    if not (home and info) then return end
    local own = tid == TeamScreens.OwnTid() and tid ~= 0
    home:OpenTeamInfo(info, own and Native.TeamInfoType.Info or Native.TeamInfoType.Join)
  end, function() end)
end

function TeamScreens.Join(tid, onDone, onFail)
  local param = Native.SJoinTeamParam()
  param.tid = tid
  service():RequestJoinTeam(param, function()
    enterTeam(tid)
    TeamScreens.RefreshTeamInfo(function()
      raise("OnJoinTeam", tid)
      if onDone then onDone() end
    end)
  end, function(code)
    if onFail then onFail(code) end
  end)
end

--- Founds a team from the creation screen's settings.
function TeamScreens.Create(settings, onDone, onFail)
  local param = Native.SCreatTeamParam()
  param.name, param.info, param.icon = settings.name, settings.info, settings.icon
  param.open, param.check = settings.open, settings.check
  param.language = service().LoginResult and service().LoginResult.language or nil
  service():RequestCreateTeam(param, function(result)
    local team = TeamScreens.LoginTeam()
    if team and result.team then team.coin = result.team.coin end
    enterTeam(result.data and result.data.tid or 0)
    TeamScreens.RefreshTeamInfo(function()
      -- The founding's own hub event is not one scripts can raise; the team tab hears this one.
      raise("OnCheckTeamState")
      if onDone then onDone(result) end
    end)
  end, function(code)
    if onFail then onFail(code) end
  end)
end

--- Stores new settings of the player's own team.
function TeamScreens.Update(settings, onDone, onFail)
  local param = Native.SCreatTeamParam()
  param.name, param.info, param.icon = settings.name, settings.info, settings.icon
  param.open, param.check = settings.open, settings.check
  service():RequestUpdateTeam(param, function()
    TeamScreens.RefreshTeamInfo(function(info)
      raise("OnCheckTeamState")
      if onDone then onDone(info) end
    end)
  end, function(code)
    if onFail then onFail(code) end
  end)
end

--- After a leave the compiled card cleared the records; the link leaves the room.
function TeamScreens.AfterLeave()
  relink()
end

--- Gives the text field at `path` under `view` its two texts ("Text" and "Placeholder").
function TeamScreens.WireField(view, path)
  local field = HomeUI.Find(view, path)
  local input = field and field:GetComponentOfType("InputField")
  if not input then return nil end
  input.textComponent = Native.HomeUITools.Find(field, "Text"):GetComponentOfType("UiText")
  input.placeholder = Native.HomeUITools.Find(field, "Placeholder"):GetComponentOfType("UiText")
  input:SetTextWithoutNotify(input:Text())
  return input
end

-- ---- Patch slots of views without a compiled body.

local Patches = {}

--- The team card opens with the back key on it; its script hears OnCloseTeamInfo.
function Patches.JoinOrLeaveInit(view)
  view:AddPopupOpenedRecord()
  view:Open(true)
end

function TeamScreens.Install()
  if TeamScreens.installed then return end
  TeamScreens.installed = true
  Native.patch(Native.UIJoinOrLeaveTeamView, "Init", Patches.JoinOrLeaveInit)
  Native.patch(Native.UITeamChatPageView, "Init", function() end)
  Native.add(Native.SignalBus, "OnTeamLeave", TeamScreens.AfterLeave)
end

TeamScreens.HomeUI = HomeUI

return TeamScreens
