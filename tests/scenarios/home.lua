-- From a fresh start to a battle by taps: log in, reach the home page, visit each tab
-- with the tab bar, switch the music off in the settings, choose another hero on the
-- card select page and press Battle. Pictures of each tab and of the hero page.
local pressable = drive.pressable
drive.waitFor(function() return pressable("AgreeButton") or package.loaded["Game/Home/HomeEntry"] ~= nil end, 5)
if pressable("AgreeButton") then drive.tap("AgreeButton") end

local function home()
  return Native.MainPageController.Instance()
end
-- The collect-prize view, drawn above everything, stays hidden until a claim opens it,
-- the page's first frames before its start-up included.
local collectShown = false
drive.waitFor(function()
  local collect = Native.engine.SceneObject.Find("CollectPrize")
  collectShown = collectShown or (collect ~= nil and collect:ActiveInHierarchy())
  local controller = home()
  return controller ~= nil and controller:IsInitFinish()
end, 20)
assert(not collectShown, "no collect-prize view before a claim")
-- Input returns once the opening animations have ended.
drive.waitFor(function() return pressable("PlayButton") end, 5)
drive.wait(0.5)
drive.screenshot("home_tab_home.png")
-- The home load finds every asset and every part it asks for: its page assets (the
-- box animation among them) and each view's parts in the home layouts.
drive.waitFor(function()
  return drive.logged("TD:PageRes:LocalAtlas --Load complete") > 0
    and drive.logged("TD:PageRes:BoxSpines --Load complete") > 0
end, 5)
for _, warning in ipairs({ "no asset at address", ": no part at ", "lacks its component" }) do
  assert(drive.logged(warning) == 0, "the home load warns: " .. warning)
end
assert(Native.ConfigResourceLoader.Instance():GetBoxSpine() ~= nil, "the page keeps its box animation")

-- A run that catches fire: the big flame burns, and the on-fire animation plays once,
-- the chosen hero beside its badge of wins, then goes.
local onfire = home().HomePagePresenter.UIOnfire
local function shown(path) return Native.HomeUITools.Find(onfire:Owner(), path):ActiveInHierarchy() end
assert(not shown("Flame") and not shown("Time"), "no fire without a run")
Native.HttpService.Instance().LoginResult.currentWinCount = 3
onfire:firefire()
drive.wait(0.6)
assert(shown("Flame") and shown("Anim/Person") and shown("Anim/WinCount"), "the run catches fire")
assert(not shown("Time"), "no time left without a timed fire")
drive.screenshot("home_onfire.png")
drive.waitFor(function() return not shown("Anim/Person") end, 3)
onfire:firefire()
drive.wait(0.1)
assert(not shown("Anim/Person"), "the animation plays once a run")
Native.HttpService.Instance().LoginResult.currentWinCount = 0
onfire:SetFireState()
assert(not shown("Flame"), "a lost run puts the fire out")
-- A timed fire burns without a run and shows its time left.
local info = Native.HttpService.Instance().InitInfo
info.fireTime = Native.LurvikTools.Instance():GetTimeStamp(false) + 3600 * 1000
onfire:SetFireState()
drive.wait(0.2)
assert(shown("Flame") and shown("Time"), "a timed fire burns")
local left = Native.HomeUITools.Find(onfire:Owner(), "Time"):GetComponentOfType("UiText"):Text()
assert(left:match("^0:59:%d%d$") or left == "1:00:00", "the time left of a timed fire: " .. left)
drive.screenshot("home_onfire_timed.png")
info.fireTime = 0
onfire:SetFireState()
assert(not shown("Flame") and not shown("Time"), "a burnt-out fire shows no time")

local bar = home().uIHomeBottomView
-- The player's bar slides up out of the window on the tournament and album tabs and
-- comes back on the others.
local function barShown()
  local _, y = drive.where("UserBar") -- its middle, from the window's top edge
  return y > 0
end
local tabs = {
  { button = "ShopButton", page = 0, shot = "home_tab_shop.png", bar = true },
  { button = "TournamentButton", page = 3, shot = "home_tab_tournament.png", bar = false },
  { button = "TeamButton", page = 1, shot = "home_tab_team.png", bar = true },
  { button = "BookButton", page = 4, shot = "home_tab_album.png", bar = false },
  { button = "HomeButton", page = 2, bar = true },
}
for _, tab in ipairs(tabs) do
  drive.tap(tab.button)
  drive.waitFor(function() return bar.CurrentPage == tab.page and not bar.IsBtnMoving end, 3)
  drive.wait(0.6)
  assert(barShown() == tab.bar, "the player's bar " .. (tab.bar and "shows" or "hides") .. " on " .. tab.button)
  if tab.shot then drive.screenshot(tab.shot) end
end

-- Music off in the settings: stored, and the music channel silent.
drive.tap("SettingButton")
drive.waitFor(function() return pressable("SoundButton") end, 3)
drive.screenshot("home_settings.png")
drive.tap("SoundButton")
drive.waitFor(function() return pressable("MusicSwitch") end, 3)
local Preferences = Native.engine.Preferences
local musicWasOn = not Preferences.HasKey("MusicState") or Preferences.GetInt("MusicState", 1) == 1
drive.tap("MusicSwitch")
drive.wait(0.2)
drive.screenshot("home_settings_sound.png")
assert((Preferences.GetInt("MusicState", 1) == 1) ~= musicWasOn, "the music switch flips its stored state")

-- Back on the home tab, the hero page: choose the first other owned hero, or keep the one there.
local HomeData = require("Game/Home/HomeData")
-- The back key closes the sound panel, then the menu, and only then asks to quit.
drive.back()
drive.wait(0.2)
assert(not pressable("MusicSwitch") and pressable("SoundButton"), "the back key closes the sound panel first")
drive.back()
drive.wait(0.2)
assert(not pressable("SoundButton"), "the back key then closes the settings menu")
assert(not pressable("StayButton"), "no quit dialog while the settings were open")
-- Each screen the menu opens closes on the back key as well, the menu after it.
for _, row in ipairs({ "LanguageButton", "CommunityButton", "RankButton", "ExpressionButton" }) do
  drive.tap("SettingButton")
  drive.waitFor(function() return pressable(row) end, 3)
  drive.tap(row)
  drive.wait(1)
  drive.back()
  drive.wait(0.6)
  assert(not pressable("StayButton"), "the back key closes what " .. row .. " opened, not the game")
  drive.back()
  drive.wait(0.6)
  assert(pressable("SettingButton"), "the home page is free again after " .. row)
end
-- So do the invitations, the cup road and the hero choice.
for _, button in ipairs({ "InviteButton", "CupProgress", "HeroButton" }) do
  drive.tap(button)
  drive.wait(1.2)
  drive.back()
  drive.wait(0.8)
  assert(not pressable("StayButton") and pressable("SettingButton"), "the back key closes what " .. button .. " opened")
end
drive.back()
drive.waitFor(function() return pressable("StayButton") end, 3)
drive.tap("StayButton")
drive.wait(0.3)
drive.tap("HeroButton")
drive.waitFor(function() return home().CardSelectPresenter:Owner():ActiveInHierarchy() end, 3)
drive.wait(0.5)
drive.screenshot("home_heroes.png")
local chosen = HomeData.ChosenCard()
assert(chosen ~= nil, "a hero is chosen")
-- Every hero card finds each part its view takes from the layout.
for _, part in ipairs({ '"Body/', '"PlayButton/', '"CoinPlayButton/' }) do
  assert(drive.logged(": no part at " .. part) == 0, "a hero card lacks a part under " .. part)
end

drive.tap("BattleButton")
drive.wait(1)
drive.screenshot("home_after_play.png")
