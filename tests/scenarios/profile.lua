-- The profile by taps: the player's own row in the rankings opens the profile card;
-- its rename button opens the nickname dialog, which refuses an empty name and keeps
-- one holding markup, quotes and an emoji as typed; the card and the board then show
-- the new name, also when the dialog is gone before its answer comes; a card closed
-- before its numbers come is left alone by their late answer. The community
-- popup and the language screen open from the settings.
drive.home()

local part, textAt = drive.homePart, drive.textAt

local function cardName()
  return textAt(part("PlayerInfoView"), "Card/Window/Body/Name")
end

drive.tap("SettingButton")
drive.waitFor(function() return drive.where("RankButton") ~= nil end, 3)
drive.tap("RankButton")
local service = Native.HttpService.Instance()
drive.waitFor(function() return #service.PersonWorldRanksResult.rankList > 0 end, 5)
drive.wait(0.3)

-- The first row is the player's: it opens the player's own card.
drive.tap("Player")
drive.waitFor(function() return part("PlayerInfoView") ~= nil and drive.where("ChangeNameButton") ~= nil end, 5)
drive.waitFor(function() return cardName() == service.LoginResult.nickName end, 5)
drive.screenshot("profile_card.png")

drive.tap("ChangeNameButton")
drive.waitFor(function() return drive.where("OkButton") ~= nil end, 3)
local dialog = part("ChangeNickNameView"):GetComponentOfType("UIChangeNickName")
dialog.ChangeNameInputField:SetText("   ")
drive.tap("OkButton")
drive.wait(0.1)
assert(textAt(part("ChangeNickNameView"), "Dialog/Window/Body/Refusal") ~= "", "a name of spaces is refused")
drive.screenshot("profile_rename_refused.png")

local typed = '<i>Zoë</i> "🐙"'  -- 16 by the dialog's measure, the most it takes
dialog.ChangeNameInputField:SetText(typed)
drive.tap("OkButton")
drive.waitFor(function() return part("ChangeNickNameView") == nil end, 5)
assert(service.LoginResult.nickName == typed, "the login keeps the new name")
drive.waitFor(function() return cardName() == typed end, 5)
drive.screenshot("profile_renamed.png")

-- A dialog gone before its answer comes (closed while the server was away and the
-- request went again): the name is kept all the same and the answer finds nothing to close.
drive.tap("ChangeNameButton")
drive.waitFor(function() return drive.where("OkButton") ~= nil end, 3)
typed = "Zoe the second"
local second = part("ChangeNickNameView")
local view = second:GetComponentOfType("UIChangeNickName")
view.ChangeNameInputField:SetText(typed)
-- OK and the dialog's end in one step, so that the answer comes after it.
view:ScriptTable():Submit()
second:Destroy()
drive.waitFor(function() return service.LoginResult.nickName == typed end, 5)
drive.waitFor(function() return cardName() == typed end, 5)

-- Back on the board, the player's row shows the new name as typed.
drive.tap("CloseButton")
drive.waitFor(function() return part("PlayerInfoView") == nil end, 3)

-- A card closed while its numbers are on their way (the server away, the request going
-- again): the answer that comes once the server is back finds the card gone and draws
-- nothing on it.
local ANSWERED = 'getUserGeneralInfo\n{"code":200'
local answered = drive.logged(ANSWERED)
drive.allowErrors("Couldn't connect to server")
drive.allowErrors("WebSocket OnError!")
drive.serverDown()
drive.tap("Player")
drive.waitFor(function() return drive.where("ChangeNameButton") ~= nil end, 5)
drive.tap("CloseButton")
drive.waitFor(function() return part("PlayerInfoView") == nil end, 3)
drive.serverUp()
drive.waitFor(function() return drive.logged(ANSWERED) > answered end, 60)
drive.wait(0.5)
local page = part("RankView"):GetComponentOfType("UIRankView")._globalRankPage
local row = page._pageScroller:CellAt(0)
assert(row and textAt(row:GetSceneObject(), "Player/Name") == typed, "the board shows the new name")
drive.screenshot("profile_board.png")
drive.tap("BackButton")
drive.waitFor(function() return part("RankView") == nil end, 3)

-- The community popup and the language screen (which offers only the shipped languages),
-- from the settings menu still open under the rankings.
drive.waitFor(function() return drive.where("CommunityButton") ~= nil end, 3)
drive.tap("CommunityButton")
drive.waitFor(function() return drive.where("GroupButton") ~= nil end, 3)
drive.tap("GroupButton")
drive.wait(0.1)
assert((drive.text("Message") or ""):match("^Copied: "), "the copied address is said in words")
drive.screenshot("community.png")
drive.tap("CloseButton")
drive.waitFor(function() return part("OfficialCommunityView") == nil end, 3)

drive.tap("LanguageButton")
drive.waitFor(function() return drive.where("ZhcnButton") ~= nil end, 3)
assert(drive.where("JaButton") == nil, "a language the content lacks is not offered")
drive.screenshot("language.png")
-- The other shipped language than the one in use.
local current = Native.ConfigResourceLoader.Instance().LocaleCode
local chosen = current == "zh-CN" and { button = "EnButton", code = "en", text = "Please type a name" }
  or { button = "ZhcnButton", code = "zh-CN", text = "请输入昵称" }
drive.tap(chosen.button)
drive.waitFor(function() return drive.where("ConfirmButton") ~= nil end, 3)
drive.screenshot("language_confirm.png")
local home = Native.MainPageController.Instance()
drive.tap("ConfirmButton")
-- The home page is built again in the chosen language.
drive.waitFor(function()
  local now = Native.MainPageController.Instance()
  return now ~= nil and now ~= home and now:IsInitFinish()
end, 30)
assert(Native.engine.Preferences.GetString("PLLanguage", "") == chosen.code, "the choice is kept for the next start")
local texts = Native.engine.Localization.Shared()
assert(texts:GetString("googleStringTable", "rename.fail.doc3") == chosen.text,
  "the texts are in the chosen language now")
local play = textAt(Native.engine.SceneObject.Find("PlayButton"), "Face/Caption")
assert(play == texts:GetString("googleStringTable", "PLAY"),
  "the home page reads in the chosen language: " .. tostring(play))
drive.closePopups()

-- Opened again, the screen lights the language now in use, not the first one it lists.
drive.tap("SettingButton")
drive.waitFor(function() return drive.where("LanguageButton") ~= nil end, 3)
drive.tap("LanguageButton")
drive.waitFor(function() return part("LanguageView") ~= nil and drive.where(chosen.button) ~= nil end, 3)
local body = Native.HomeUITools.Find(part("LanguageView"), "Select/Window/Body")
local light = Native.HomeUITools.Find(body, "Light"):GetTransform():Position()
local lit = Native.HomeUITools.Find(body, "Buttons/" .. chosen.button):GetTransform():Position()
assert(math.abs(light.y - lit.y) < 0.01, "the light is on " .. chosen.button)
drive.screenshot("language_lit.png")
