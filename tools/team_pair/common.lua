-- luacheck: globals drive Pair
-- What both sides of the team pair share: finding the team tab's parts, typing into
-- its fields, waiting for what the other client does, and a friend battle from the
-- hero selection to its result panel. The other client keeps its own pace: a headless
-- game runs through minutes of its time while the other one starts up or waits for
-- the server, so every wait on the other side or the server ends only once its time
-- is over in real time too (drive.waitForReply).
-- With ZIN_PAIR_SHORT set, both sides stop before the battles.
local TeamScreens = require("Game/Team/TeamScreens")
for _, line in ipairs({ "team help card = ", "Ask To Server" }) do drive.expectError(line) end
drive.expectMissingBattleArt()

Pair = { TeamScreens = TeamScreens, TEAM = '<b>Owls</b> "Q" 🦉', SHORT = (os.getenv("ZIN_PAIR_SHORT") or "") ~= "" }
-- The names each side gives itself in its profile: markup, quotes and emoji, shown as
-- typed wherever the other side sees them (16 by the nickname dialog's measure at most).
Pair.NAMES = { founder = '<b>Fay</b> "F"🦊', joiner = "Jo <i>'J'</i> 🐝" }
-- The chat lines by which each side tells the other that a step of its own is done.
Pair.RENAMED, Pair.REDEEMED, Pair.CODE_LINE = "renamed", "code redeemed", "my invite code: "

-- The team tab's parts by their paths under it.
local teamPage = drive.tabPage("TeamPage")
Pair.page, Pair.shown = teamPage.page, teamPage.shown
Pair.textAt, Pair.pressable = drive.textAt, drive.pressable

function Pair.type(path, text) teamPage.input(path):SetText(text) end

Pair.CONTENT = "Chat/ChatList/Messages/Body/Viewport/Content"

--- The text of the other side's first chat line that `accept(text)` takes, or nil;
--- with `nick`, only of a line under that sender's name.
local function heardLine(accept, nick)
  local content = teamPage.find(Pair.CONTENT)
  local transform = content:GetTransform()
  for i = 0, transform:ChildCount() - 1 do
    local row = transform:GetChild(i):GetSceneObject()
    local text = row:Name() == "OtherMsgCopy" and Pair.textAt(row, "Bubble/Msg")
    if text and accept(text) and (nick == nil or Pair.textAt(row, "Bubble/Nick") == nick) then return text end
  end
  return nil
end

--- Whether a line from the other side reads `text` in the chat (under the name `nick`).
function Pair.heard(text, nick)
  return heardLine(function(line) return line == text end, nick) ~= nil
end

--- The invite code the other side said in the chat, or nil.
function Pair.heardCode()
  local line = heardLine(function(line) return line:sub(1, #Pair.CODE_LINE) == Pair.CODE_LINE end)
  return line and line:sub(#Pair.CODE_LINE + 1)
end

--- To the team tab with teams open.
function Pair.open()
  drive.home()
  TeamScreens.UNLOCK_CUPS = 0
  drive.tap("TeamButton")
  Native.SignalBus.OnCheckTeamState()
  drive.waitFor(function() return Pair.shown("Teams") end, 5)
  drive.wait(1) -- the pager slides the tab in
end

--- Types a line and sends it, at once: a line sent before the room is joined waits
--- for the join.
function Pair.say(text)
  Pair.type("Chat/ChatList/MsgInput", text)
  drive.tap("SendButton")
end

--- Waits for `fn()` as drive.waitForReply does; when it does not come, the picture of
--- what the player faces instead (`pair_<side>_<moment>_stuck.png`) and the names it
--- could press go to the log before the error.
function Pair.expect(side, moment, fn, seconds)
  local ok, why = pcall(drive.waitForReply, fn, seconds)
  if ok then return end
  drive.screenshot(("pair_%s_%s_stuck.png"):format(side, moment))
  print("pair " .. side .. " can press: " .. table.concat(drive.buttons(), " "))
  error(why, 0)
end

--- A view the home page opened over its pages, by its layout's name, or nil.
Pair.view = drive.homePart

--- To a tab of the bottom bar ("HomeButton", "TeamButton"), once the pager slid it in.
function Pair.tab(button)
  drive.tap(button)
  drive.wait(1)
end

--- The player renames itself by taps: the friends page, its own row's picture, the
--- profile card's rename button, the new name, OK; the card then shows the new name.
function Pair.rename(side)
  local name, own = Pair.NAMES[side], Native.HttpService.Instance().Uid
  Pair.tab("HomeButton")
  drive.tap("FriendsButton")
  local friends
  drive.waitForReply(function()
    local page = Pair.view("FriendPagePresenter")
    friends = page and page:GetComponentOfType("UIFriendPageView")
    return friends ~= nil and friends._pageScroller:NumberOfCells() >= 2
  end, 20)
  drive.wait(0.5)
  local ownRow
  for i = 0, friends._pageScroller:NumberOfCells() - 1 do
    local row = friends._pageScroller:CellAt(i)
    if row and row._memberData.uid == own then ownRow = row end
  end
  assert(ownRow, "the friends page lists the player")
  drive.tapObject(Native.HomeUITools.Find(ownRow:GetSceneObject(), "Head"))
  Pair.expect(side, "profile", function() return Pair.pressable("ChangeNameButton") end, 10)
  drive.tap("ChangeNameButton")
  drive.waitFor(function() return Pair.pressable("OkButton") end, 5)
  Pair.view("ChangeNickNameView"):GetComponentOfType("UIChangeNickName").ChangeNameInputField:SetText(name)
  drive.tap("OkButton")
  drive.waitForReply(function() return Pair.view("ChangeNickNameView") == nil end, 10)
  assert(Native.HttpService.Instance().LoginResult.nickName == name, "the login keeps the new name")
  drive.waitForReply(function()
    return Pair.textAt(Pair.view("PlayerInfoView"), "Card/Window/Body/Name") == name
  end, 10)
  drive.screenshot(("pair_%s_renamed.png"):format(side))
  drive.tap("CloseButton") -- the card's, over the friends page
  drive.waitFor(function() return Pair.view("PlayerInfoView") == nil end, 5)
  drive.tap("CloseButton")
  drive.waitFor(function() return Pair.view("FriendPagePresenter") == nil end, 5)
  local bar = Native.MainPageController.Instance().HomeUserView:GetSceneObject()
  assert(Pair.textAt(bar, "Nick") == name, "the home page's bar shows the new name as typed")
  Pair.tab("TeamButton")
  -- Said under the new name: the other side waits for the line under it.
  Pair.say(Pair.RENAMED)
end

--- The shown rows of a ranking page's list: `read(cell)` of each.
local function rows(page, read)
  local out = {}
  for i = 0, page._pageScroller:NumberOfCells() - 1 do
    local cell = page._pageScroller:CellAt(i)
    if cell then out[#out + 1] = read(cell) end
  end
  return out
end

local function listed(list, wanted)
  for _, item in ipairs(list) do
    if item == wanted then return true end
  end
  return false
end

--- The rankings by taps, once both sides renamed: the players' board lists both under
--- their new names with their team, the teams' board the team of both, whose row opens
--- the team's card.
function Pair.rankings(side)
  Pair.tab("HomeButton")
  drive.tap("SettingButton")
  drive.waitFor(function() return Pair.pressable("RankButton") end, 5)
  drive.tap("RankButton")
  local view, names
  local ok = pcall(drive.waitForReply, function()
    local found = Pair.view("RankView")
    view = found and found:GetComponentOfType("UIRankView")
    if not view then return false end
    names = rows(view._globalRankPage, function(cell)
      local row = cell:GetSceneObject()
      return Pair.textAt(row, "Player/Name") .. " | " .. Pair.textAt(row, "Player/TeamName")
    end)
    return listed(names, Pair.NAMES.founder .. " | " .. Pair.TEAM)
      and listed(names, Pair.NAMES.joiner .. " | " .. Pair.TEAM)
  end, 20)
  if not ok then
    drive.screenshot(("pair_%s_rank_players_stuck.png"):format(side))
    error("the players' board lacks both players of the team under their new names: "
      .. table.concat(names or {}, ", "), 0)
  end
  drive.wait(0.5)
  drive.screenshot(("pair_%s_rank_players.png"):format(side))

  drive.tap("TeamTab")
  local tid = TeamScreens.OwnTid()
  local teamRow
  drive.waitForReply(function()
    for _, cell in ipairs(rows(view._teamRankPage, function(cell) return cell end)) do
      if cell.tid == tid then teamRow = cell end
    end
    return teamRow ~= nil
  end, 20)
  drive.wait(0.5)
  assert(Pair.textAt(teamRow:GetSceneObject(), "Team/Name") == Pair.TEAM, "the teams' board names the team as typed")
  local record
  for _, row in ipairs(Native.HttpService.Instance().TeamRanksResult.rankList) do
    if row.tid == tid then record = row end
  end
  assert(record and record.item_count == 2, "the team's row counts both players")
  drive.screenshot(("pair_%s_rank_teams.png"):format(side))
  drive.tapObject(teamRow:GetSceneObject())
  drive.waitForReply(function()
    return Pair.textAt(Pair.view("JoinOrLeaveTeam"), "Card/Window/Body/Name") == Pair.TEAM
  end, 10)
  assert(Pair.textAt(Pair.view("JoinOrLeaveTeam"), "Card/Window/Body/Numbers/Members/Value"):match("^2/"),
    "the team's card counts both players")
  drive.wait(0.5)
  drive.screenshot(("pair_%s_rank_team_card.png"):format(side))
  drive.tap("CloseButton")
  drive.waitFor(function() return Pair.view("JoinOrLeaveTeam") == nil end, 5)
  drive.tap("BackButton")
  drive.waitFor(function() return Pair.view("RankView") == nil end, 5)
  drive.tap("MenuCloseButton")
  Pair.tab("TeamButton")
end

--- The invitation popup from the home page's Invite button, its own code shown.
function Pair.openInvite()
  Pair.tab("HomeButton")
  drive.tap("InviteButton")
  local popup
  drive.waitForReply(function()
    popup = Pair.view("InviteFriendsView")
    local code = popup and Pair.textAt(popup, "Dialog/Window/Body/Code")
    return code ~= nil and code ~= "…" and code ~= ""
  end, 10)
  return popup
end

--- Closes the invitation popup and goes back to the team's chat.
function Pair.closeInvite()
  drive.tap("CloseButton")
  drive.waitFor(function() return Pair.view("InviteFriendsView") == nil end, 5)
  Pair.tab("TeamButton")
end

--- Whether the home page is up again after a battle.
function Pair.backHome()
  return drive.homeUp()
end

--- The own side's move in a battle against a friend: the first swap the board offers,
--- once the own turn takes input. (Not the robot's scored pick, whose sort draws from
--- the battle's generator on this side only, and would split the two boards.)
local lastMove = -1
function Pair.move(inputOpen)
  if not inputOpen or drive.seconds() - lastMove < 1 then return end
  local swaps = Native.Pelorin.Match3.Utilities.DetectUtil.DetectPossibleSwaps()
  if swaps.Count == 0 then return end
  local swap = swaps[0]
  lastMove = drive.seconds()
  drive.swipe(swap.MovedCell.X, swap.MovedCell.Y, swap.NativeCell.X, swap.NativeCell.Y)
end

--- From the hero selection of a friend battle to its result panel: the battle against
--- the friend is played to the end, each side by its own input. `round` names the
--- screenshots; prints both scores, which the other side must see the other way round.
function Pair.friendBattle(side, round)
  Pair.expect(side, round, function() return Pair.pressable("BattleButton") end, 60)
  drive.screenshot(("pair_%s_%s_heroes.png"):format(side, round))
  drive.tap("BattleButton")
  drive.waitForReply(function() return drive.battleState() ~= "" end, 90)
  assert(Native.NetService.Instance():IsNetwork(), "the friend battle is played against the friend")
  local result = drive.finishBattle({ stay = true, act = Pair.move })
  print(("pair %s %s %d:%d"):format(side, round, result.myScore, result.opponentScore))
  drive.waitForReply(function() return Pair.pressable("RematchButton") end, 60)
  drive.screenshot(("pair_%s_%s_result.png"):format(side, round))
end
