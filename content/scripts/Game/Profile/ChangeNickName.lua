-- The nickname dialog's script: the title says whether the player renames or names
-- a new account; OK checks the name (not empty, not only spaces, 2 to 16 by the
-- dialog's length measure), stores it on the server, tells the screens that show
-- it, and closes. A refused name stays in the field with the reason under it.
local HomeUI = require("Game/Home/HomeUI")
local Server = require("Game/Season/Server")

local ChangeNickName = {}
ChangeNickName.__index = ChangeNickName

local MIN_LENGTH, MAX_LENGTH = 2, 16
local BODY = "Dialog/Window/Body/"
local TEXTS = {
  title = { [0] = "win.changename.title", [1] = "win.changename.createTitle" },
  tooFew = "rename.fail.doc1",
  tooMany = "rename.fail.doc2",
  empty = "rename.fail.doc3",
}

function ChangeNickName.new()
  return setmetatable({ wired = false, sending = false }, ChangeNickName)
end

function ChangeNickName:View()
  return self.gameObject:GetComponentOfType("UIChangeNickName")
end

local function refusal(name)
  if name:match("^%s*$") then return TEXTS.empty end
  local length = Native.UIChangeNickName.GetLength(name)
  if length < MIN_LENGTH then return TEXTS.tooFew end
  if length > MAX_LENGTH then return TEXTS.tooMany end
  return nil
end

function ChangeNickName:DoStart()
  if self.wired then return end
  self.wired = true
  HomeUI.OnClick(self, BODY .. "OkButton", function() self:Submit() end)
end

function ChangeNickName:DoEnable()
  local view = self:View()
  local kind = view and view._changeType or 0
  HomeUI.SetText(self, BODY .. "Title", HomeUI.Text(TEXTS.title[kind] or TEXTS.title[0]))
  local login = Native.HttpService.Instance().LoginResult
  if login and login.nickName and view.ChangeNameInputField then view.ChangeNameInputField:SetText(login.nickName) end
end

--- Checks the typed name and asks the server to keep it.
function ChangeNickName:Submit()
  local view = self:View()
  if self.sending or not view then return end
  local name = view.ChangeNameInputField and view.ChangeNameInputField:Text() or ""
  local why = refusal(name)
  HomeUI.SetText(self, BODY .. "Refusal", why and HomeUI.Text(why) or "")
  if why then return end
  self.sending = true
  require("Game/Profile/ProfileRequests").ChangeNickName(name, function()
    self.sending = false
    -- The player may have closed the panel while the server was answering: the name is
    -- kept all the same, and there is nothing left to close. A gone panel cannot be
    -- asked anything, so the test is the guarded one.
    if not Server.Alive(self.gameObject) then return end
    view:RecSuccessfully()
    view:Close()
  end, function()
    self.sending = false
  end)
end

return ChangeNickName
