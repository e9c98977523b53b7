-- A round of the home page by taps, run twice on one data folder and one server (both
-- restarted in between). The first run visits each tab, turns the music off in the
-- settings, buys another hero with coins and dresses it in a skin bought with coins,
-- wins robot battles up to the perk loadout's cups, buys a pack of a perk with coins in
-- the shop and puts it into slot 2, plays a robot battle with them all by swipes, comes
-- home to the flying coins and claims the cup road's first prize. The second run finds
-- it all kept: the setting, the hero and its skin, the cups, the perk with its stock,
-- and the claim. Run once on a fresh data folder, only the first run happens.
local HomeData = require("Game/Home/HomeData")
local CupRoad = require("Game/Home/CupRoad")

local HERO, SKIN, PERK = 102, 110201, 205
local LOADOUT_CUPS = Native.Defines.Val.PerksViewUnlockCup -- the loadout shows from these best cups
-- Robot battles that may be played on the way there: each win brings 30 cups, a loss costs 15.
local MOST_BATTLES = 40
local pressable, Preferences = drive.pressable, Native.engine.Preferences
-- Those battles take some 80 s of game time each (well under a second of real time).
drive.timeLimit(3600)

local function home() return Native.MainPageController.Instance() end
local function heroPage() return home().CardSelectPresenter:Owner():ActiveInHierarchy() end
local function musicOn() return Preferences.GetInt("MusicState", 1) == 1 end
local function coins() return HomeData.Coins() end

-- A returning player past the loadout's cups meets the home page's offers at the start:
-- they are closed as a player would.
drive.home({ dismissPopups = true })

if HomeData.OwnedCards()[HERO] then
  -- The second start.
  drive.wait(0.5)
  drive.screenshot("round_after_restart.png")
  assert(not musicOn(), "the music stays off")
  assert(HomeData.ChosenCard() == HERO, "the chosen hero is kept")
  assert(HomeData.OwnedCards()[HERO].skinId == SKIN, "the worn skin is kept")
  assert(CupRoad.BestCups() >= LOADOUT_CUPS and pressable("Slot2"), "the cups are kept, and the loadout shows")
  assert(Preferences.GetInt("PropBt2", 0) == PERK and Native.NetService.Instance().Perks1Id == PERK,
    "the equipped perk is kept and goes to the next battle")
  assert(drive.heldPerk(PERK) > 0, "its stock is kept")
  assert(CupRoad.IsClaimed(0), "the cup road's claim is kept")
  drive.expectHoldingsAsServer("after the restart")
  return
end

-- Each tab by the tab bar. The home page is made anew after each battle, and its tab bar with it.
local function turnTo(tab, page)
  drive.tap(tab)
  drive.waitFor(function()
    local bar = home().uIHomeBottomView
    return bar.CurrentPage == page and not bar.IsBtnMoving
  end, 3)
  drive.wait(0.3)
end
for _, tab in ipairs({ { "ShopButton", 0 }, { "TeamButton", 1 }, { "TournamentButton", 3 }, { "BookButton", 4 },
  { "HomeButton", 2 } }) do
  turnTo(tab[1], tab[2])
end

-- The music off in the settings.
drive.tap("SettingButton")
drive.waitFor(function() return pressable("SoundButton") end, 3)
drive.tap("SoundButton")
drive.waitFor(function() return pressable("MusicSwitch") end, 3)
assert(musicOn(), "a new player hears the music")
drive.tap("MusicSwitch")
drive.wait(0.2)
assert(not musicOn(), "the switch turns the music off")
drive.back()
drive.wait(0.3)
drive.back()
drive.waitFor(function() return pressable("SettingButton") and not pressable("SoundButton") end, 3)

-- Another hero, and a skin for it.
local start = coins()
drive.tap("HeroButton")
drive.waitFor(heroPage, 3)
drive.wait(0.6)
local detail = home().CardSelectPresenter:ScriptTable().detail
drive.tap("InfoButton") -- the first price on the page: the first locked hero's
drive.waitFor(function() return detail:Owner():ActiveInHierarchy() end, 3)
drive.wait(0.4)
drive.tap("OneButton")
drive.waitFor(function() return HomeData.OwnedCards()[HERO] ~= nil end, 5)
drive.waitFor(function() return not detail:Owner():ActiveInHierarchy() end, 5)
assert(HomeData.ChosenCard() == HERO and coins() < start, "the hero is bought with coins and chosen")
drive.tap("SkinRightButton")
drive.wait(0.6)
local afterHero = coins()
drive.tap("BuyButton")
drive.waitFor(function() return pressable("RightButton") end, 3)
drive.tap("RightButton")
drive.waitFor(function() return pressable("SelectButton") end, 5)
drive.tap("SelectButton")
drive.waitFor(function() return HomeData.OwnedCards()[HERO].skinId == SKIN end, 5)
assert(coins() < afterHero, "the skin is bought with coins")
drive.wait(0.4)
drive.screenshot("round_hero.png")
drive.back()
drive.waitFor(function() return not heroPage() and pressable("PlayButton") end, 3)
local function homePortrait()
  local portrait = Native.HomeUITools.Find(home().HomePagePresenter:Owner(), "Hero/Portrait")
  return portrait:GetComponentOfType("UiImage").sprite
end
assert(homePortrait() == Native.CardPictures.CardImage("skin_" .. SKIN), "the home page shows the hero in its skin")

-- Up to the loadout's cups by robot battles with the hero, each settled by the server as
-- a search's robot battle is. What opens over the home page on the way (the cup road's
-- steps, offers, the perk lesson once the loadout unlocks) is closed or followed as a
-- player would.
local battles = 0
while CupRoad.BestCups() < LOADOUT_CUPS do
  battles = battles + 1
  assert(battles <= MOST_BATTLES, ("%d best cups after %d battles"):format(CupRoad.BestCups(), MOST_BATTLES))
  drive.battle({ seed = battles, hero = HERO, dismissPopups = true })
end
print(("home round: %d best cups after %d robot battles"):format(CupRoad.BestCups(), battles))
assert(drive.post("/UserService/getUserBasicInfo").team.max_cup == CupRoad.BestCups(), "the server counts the cups")
drive.waitFor(function() return pressable("Slot2") and drive.inputBack() end, 5)

-- A pack of a perk bought with coins in the shop.
turnTo("ShopButton", 0)
drive.reachInShop("Pack" .. PERK)
drive.tap("Pack" .. PERK)
drive.waitFor(function() return pressable("SmallPackButton") end, 5)
local beforePack = coins()
drive.tap("SmallPackButton")
drive.waitFor(function() return drive.heldPerk(PERK) > 0 and drive.inputBack() end, 10)
assert(coins() < beforePack, "the pack is bought with coins")
drive.expectHoldingsAsServer("after the pack")
turnTo("HomeButton", 2)

-- The bought perk into slot 2: a perk in stock goes into the slot at a tap.
drive.tap("Slot2")
drive.waitFor(function() return pressable("Perk" .. PERK) end, 3)
drive.tap("Perk" .. PERK)
drive.waitFor(function() return Preferences.GetInt("PropBt2", 0) == PERK end, 5)
drive.wait(0.8)
drive.screenshot("round_perk.png")
drive.tap("CloseButton")
drive.closePopups()
drive.expectHoldingsAsServer("before the battle")

-- The battle, with them.
drive.tap("PlayButton")
drive.waitForBattle()
local user = Native.BattleInfo.UserInfo
assert(user.CardId == HERO and user.SkinId == SKIN, "the battle brings the hero in its skin")
assert(user.Perks2Id == PERK, "and the perk of slot 2")
local beforeBattle = coins()
drive.finishBattle({ stay = true })
drive.leaveResult()
-- Home again: the won coins fly to the bar, then the page takes input.
drive.waitFor(function() return home() ~= nil and home().uIMainPageCrownFly ~= nil end, 30)
drive.waitFor(function() return #home().uIMainPageCrownFly.flyCeownList > 0 end, 10)
drive.wait(0.9) -- on their way up
drive.screenshot("round_coins_fly.png")
-- Once they have landed, what the battle brought over the page (a deal after a win) is
-- closed as a player would.
drive.waitFor(drive.inputBack, 10)
drive.closePopups()
drive.waitFor(function() return pressable("PlayButton") and drive.inputBack() end, 10)
assert(coins() > beforeBattle, "the battle's coins reached the bar")
local left = 0
for _, piece in ipairs(home().uIMainPageCrownFly.flyCeownList) do
  local ok, alive = pcall(function() return piece:IsAlive() end) -- a destroyed piece refuses the call
  if ok and alive then left = left + 1 end
end
assert(left == 0, left .. " pieces of the flight are left on the screen")

-- The cup road's first prize.
drive.tap("CupProgress")
drive.waitFor(function() return pressable("Claim0") end, 5)
local beforeClaim = coins()
drive.tap("Claim0")
drive.waitFor(function() return coins() > beforeClaim and pressable("CollectButton") end, 10)
drive.tap("CollectButton")
drive.waitFor(function() return not pressable("CollectButton") end, 5)
drive.tap("CloseButton")
drive.waitFor(function() return pressable("PlayButton") end, 5)
assert(CupRoad.IsClaimed(0), "the prize is claimed")
drive.expectHoldingsAsServer("before the restart")
