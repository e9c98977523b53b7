-- luacheck: globals drive Pair
-- What both sides of the team pair share: finding the team tab's parts, typing into
-- its fields, and waiting for what the other client does (over real sockets, so the
-- waits are generous).
local TeamScreens = require("Game/Team/TeamScreens")
for _, line in ipairs({ "team help card = ", "Ask To Server" }) do drive.expectError(line) end

Pair = { TeamScreens = TeamScreens, TEAM = '<b>Owls</b> "Q" 🦉' }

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

function Pair.say(text)
  drive.waitFor(function() return Native.ChatService.Instance():IsJoinedTeam() end, 30)
  Pair.type("Chat/ChatList/MsgInput", text)
  drive.tap("SendButton")
end
