-- luacheck: globals drive Pair
-- What both sides of the team pair share: finding the team tab's parts, typing into
-- its fields, waiting for what the other client does, and a friend battle from the
-- hero selection to its result panel. The other client keeps its own pace: a headless
-- game runs through minutes of its time while the other one starts up or waits for
-- the server, so every wait on the other side or the server ends only once its time
-- is over in real time too (drive.waitForReply).
-- With ZIN_PAIR_SHORT set, both sides stop once the card help is through: no battles.
local TeamScreens = require("Game/Team/TeamScreens")
for _, line in ipairs({ "team help card = ", "Ask To Server" }) do drive.expectError(line) end
drive.expectMissingBattleArt()

Pair = { TeamScreens = TeamScreens, TEAM = '<b>Owls</b> "Q" 🦉', SHORT = (os.getenv("ZIN_PAIR_SHORT") or "") ~= "" }

function Pair.page()
  return Native.HomeUITools.Find(Native.MainPageController.Instance().MainUI, "Pages/MainPanel/TeamPage")
end

function Pair.home()
  return Native.MainPageController.Instance().MainPageTsfm:GetSceneObject()
end

function Pair.shown(path)
  local found = Native.HomeUITools.Find(Pair.page(), path)
  return found ~= nil and found:ActiveInHierarchy()
end

function Pair.textAt(root, path)
  local object = root and Native.HomeUITools.Find(root, path)
  local text = object and object:GetComponentOfType("UiText")
  return text and text:Text()
end

function Pair.type(path, text)
  Native.HomeUITools.Find(Pair.page(), path):GetComponentOfType("InputField"):SetText(text)
end

function Pair.pressable(name)
  for _, button in ipairs(drive.buttons()) do
    if button == name then return true end
  end
  return false
end

Pair.CONTENT = "Chat/ChatList/Messages/Body/Viewport/Content"

--- Whether a line from the other side reads `text` in the chat.
function Pair.heard(text)
  local content = Native.HomeUITools.Find(Pair.page(), Pair.CONTENT)
  local transform = content:GetTransform()
  for i = 0, transform:ChildCount() - 1 do
    local row = transform:GetChild(i):GetSceneObject()
    if row:Name() == "OtherMsgCopy" and Pair.textAt(row, "Bubble/Msg") == text then return true end
  end
  return false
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

--- Whether the home page is up again after a battle.
function Pair.backHome()
  local home = Native.MainPageController.Instance()
  return Native.Match3Controller.Instance() == nil and home ~= nil and home:IsInitFinish()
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
  local ok, why = pcall(drive.waitForReply, function() return Pair.pressable("BattleButton") end, 60)
  if not ok then
    -- What the player faces instead of the hero selection, for the log.
    drive.screenshot(("pair_%s_%s_stuck.png"):format(side, round))
    print("pair " .. side .. " can press: " .. table.concat(drive.buttons(), " "))
    error(why, 0)
  end
  drive.screenshot(("pair_%s_%s_heroes.png"):format(side, round))
  drive.tap("BattleButton")
  drive.waitForReply(function() return drive.battleState() ~= "" end, 90)
  assert(Native.NetService.Instance():IsNetwork(), "the friend battle is played against the friend")
  local result = drive.finishBattle({ stay = true, act = Pair.move })
  print(("pair %s %s %d:%d"):format(side, round, result.myScore, result.opponentScore))
  drive.waitForReply(function() return Pair.pressable("RematchButton") end, 60)
  drive.screenshot(("pair_%s_%s_result.png"):format(side, round))
end
