-- luacheck: globals drive Tour
-- The home page: its five tabs, the player's bar, the settings menu and each of its
-- panels, the rankings and the profile, the hero page, the perk loadout, the cup road,
-- the lucky spin, the sticker album and the quit dialog.
Tour.area = "home"
local shot, open, stop = Tour.shot, Tour.open, Tour.stop

-- The perk loadout opens from a count of best cups that a new player lacks.
Native.Defines.Val.PerksViewUnlockCup = 0 -- luacheck: ignore 122
drive.home()
Tour.shot("home_tab")

stop("tabs", function()
  local bar = Native.MainPageController.Instance().uIHomeBottomView
  for _, tab in ipairs({ { "ShopButton", 0, "shop_tab" }, { "TeamButton", 1, "team_tab_locked" },
    { "TournamentButton", 3, "tournament_tab_locked" }, { "BookButton", 4, "album_tab" } }) do
    drive.tap(tab[1])
    Tour.waitFor(function() return bar.CurrentPage == tab[2] and not bar.IsBtnMoving end, 5)
    shot(tab[3], 0.8)
  end
  drive.tap("HomeButton")
end)

stop("cup_tip", function()
  drive.tap("Cups")
  shot("cup_tip", 0.4)
end)

stop("settings", function()
  open("SettingButton", function() return drive.pressable("SoundButton") end)
  shot("settings")
  open("SoundButton", function() return drive.pressable("MusicSwitch") end)
  shot("settings_sound")
end)

stop("language", function()
  open("SettingButton", function() return drive.pressable("LanguageButton") end)
  open("LanguageButton", "LanguageView")
  shot("language")
  -- The other language's button asks for a confirmation, which is left unanswered.
  local other = (os.getenv("ZIN_TOUR_LANG") or "en") == "en" and "ZhcnButton" or "EnButton"
  open(other, "ConfirmButton")
  shot("language_confirm")
end)

stop("community", function()
  open("SettingButton", function() return drive.pressable("CommunityButton") end)
  open("CommunityButton", "OfficialCommunityView")
  shot("community")
end)

stop("expressions", function()
  open("SettingButton", function() return drive.pressable("ExpressionButton") end)
  open("ExpressionButton")
  shot("expressions")
end)

stop("rankings", function()
  open("SettingButton", function() return drive.pressable("RankButton") end)
  open("RankButton", "RankView")
  local service = Native.HttpService.Instance()
  Tour.waitFor(function() return #service.PersonWorldRanksResult.rankList > 0 end)
  shot("rank_world")
  open("CountryTab")
  shot("rank_region")
  open("TeamTab")
  shot("rank_teams")
  open("GlobalTab")
  -- The first row: the player's own card, or the card of a player ranked higher.
  open("Player", function() return Tour.part("PlayerInfoView") ~= nil end)
  shot("profile_card", 1)
  if drive.pressable("ChangeNameButton") then
    open("ChangeNameButton", function() return drive.where("OkButton") ~= nil end)
    shot("profile_rename")
  end
end)

stop("player_bar", function()
  open("Hero")
  shot("player_bar_avatar")
end)

stop("sign_in", function()
  open("SettingButton", function() return drive.pressable("SignButton") end)
  open("SignButton", function() return drive.pressable("SignCollect") end)
  shot("sign_in", 0.6)
end)

stop("spin", function()
  open("SettingButton", function() return drive.pressable("SpinButton") end)
  open("SpinButton", "UISpinView")
  shot("spin", 1.2)
end)

stop("heroes", function()
  local page = function() return Native.MainPageController.Instance().CardSelectPresenter end
  open("HeroButton", function() return page():Owner():ActiveInHierarchy() end)
  shot("hero_page")
  local script = page():ScriptTable()
  open("InfoButton", function() return script.detail:Owner():ActiveInHierarchy() end)
  shot("hero_detail")
  drive.tap("CloseButton")
  Tour.settle()
  open("SkinRightButton")
  shot("hero_skin")
end)

stop("perk_loadout", function()
  open("Slot2", function() return drive.pressable("Perk203") end)
  shot("perk_list")
  open("Perk203", function() return drive.pressable("FreeButton") or drive.pressable("PurchaseButton") end)
  shot("perk_info")
end)

stop("cup_road", function()
  open("CupProgress", function() return drive.pressable("CloseButton") end)
  shot("cup_road", 1)
end)

stop("album", function()
  -- Past the album's cups (the client's record of the best cups), the tab offers the
  -- album; its welcome gift fills the shelf's first book with new stickers.
  Native.HttpService.Instance().LoginResult.team.max_cup = require("Game/Home/Album/Books").UNLOCK_CUPS
  open("ShopButton")
  open("BookButton", function() return drive.pressable("UnlockButton") end)
  shot("album_ready")
  open("UnlockButton", function() return drive.pressable("Cover") end)
  shot("album_shelf", 2)
  open("Cover", function() return drive.where("UIOpenBookView") ~= nil end)
  shot("album_book", 0.8)
end)

stop("quit", function()
  drive.back()
  Tour.waitFor(function() return drive.pressable("StayButton") end, 5)
  shot("quit_dialog")
end)

Tour.finish()
