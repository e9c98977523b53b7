-- The hero page by taps: every hero shows with its grade, stars, lock and price; a
-- locked hero is bought with coins in its detail view, chosen, dressed in a skin bought
-- with coins, and taken into a robot battle that shows that hero and skin. Too few
-- coins say so and change nothing. A picture of each screen and popup. Run twice on
-- one data folder and one server, the second start finds the hero and skin kept.
local HomeData = require("Game/Home/HomeData")

local HERO, SKIN = 102, 110201

local function home() return Native.MainPageController.Instance() end
local function page() return home().CardSelectPresenter end
local function pageScript() return page():ScriptTable() end
local function coins() return HomeData.Coins() end

local function openHeroPage()
  drive.tap("HeroButton")
  drive.waitFor(function() return page():Owner():ActiveInHierarchy() end, 3)
  drive.wait(0.6)
end

drive.home()
openHeroPage()
local cell = pageScript():FindCell(HERO)
assert(cell, "every hero of the table has a cell")

if HomeData.OwnedCards()[HERO] then
  -- The second start: the hero and the skin chosen before are still chosen and worn.
  assert(HomeData.ChosenCard() == HERO, "the chosen hero is kept")
  assert(HomeData.OwnedCards()[HERO].skinId == SKIN, "the worn skin is kept")
  assert(pageScript().skinView.selectSkiinConfig.skin_id == SKIN, "the skin view shows the worn skin")
  drive.screenshot("hero_page_after_restart.png")
  return
end

drive.screenshot("hero_page.png")
assert(cell.IsLocked and cell:Owner():ActiveInHierarchy(), "an unowned hero shows locked")
local before = coins()

-- Too few coins for five copies of the legend: the tip says so and nothing changes.
local legend = pageScript():FindCell(117)
pageScript():OpenDetail(legend)
drive.waitFor(function() return pageScript().detail:Owner():ActiveInHierarchy() end, 2)
drive.wait(0.4)
drive.expectError("RequestBuyProduct Error:4103")
drive.tap("FiveButton")
drive.waitFor(function() return drive.where("ConfirmButton") ~= nil end, 5)
drive.wait(0.3)
drive.screenshot("hero_too_few_coins.png")
assert(coins() == before and not HomeData.OwnedCards()[117], "a refused purchase changes nothing")
drive.tap("ConfirmButton")
drive.waitFor(function() return drive.where("TipView") == nil end, 3)
drive.tap("CloseButton")
drive.waitFor(function() return not pageScript().detail:Owner():ActiveInHierarchy() end, 3)

-- The locked hero's price opens its detail; one copy is bought with coins and flies in.
local price = cell.CardConfig.price
drive.tap("InfoButton") -- the first price on the page: the first locked hero's
drive.waitFor(function() return pageScript().detail:Owner():ActiveInHierarchy() end, 3)
assert(pageScript().detail._cardConfig.id == HERO, "the price opens its own hero's detail")
drive.wait(0.6)
drive.screenshot("hero_detail.png")
drive.tap("OneButton")
drive.waitFor(function() return HomeData.OwnedCards()[HERO] ~= nil end, 5)
assert(coins() == before - price, "one copy costs the card's price")
drive.waitFor(function() return not pageScript().detail:Owner():ActiveInHierarchy() end, 5)
drive.wait(0.4)
assert(HomeData.ChosenCard() == HERO, "the bought hero is chosen")
drive.screenshot("hero_bought.png")

-- Its skins: the next one is for sale; bought with coins, then worn.
drive.tap("SkinRightButton")
drive.wait(0.6)
local skinView = pageScript().skinView
assert(skinView.selectSkiinConfig.skin_id == SKIN, "the carousel moved to the first skin")
drive.screenshot("hero_skin.png")
local afterCard = coins()
drive.tap("BuyButton")
drive.waitFor(function() return drive.where("RightButton") ~= nil end, 3)
drive.wait(0.3)
drive.screenshot("hero_skin_buy.png")
drive.tap("RightButton")
drive.waitFor(function() return drive.where("SelectButton") ~= nil end, 5)
assert(coins() < afterCard, "the skin cost coins")
drive.tap("SelectButton")
drive.waitFor(function() return HomeData.OwnedCards()[HERO].skinId == SKIN end, 5)
drive.wait(0.4)
drive.screenshot("hero_skin_worn.png")

-- The detail of the owned hero: its skins, the worn one marked.
drive.tap("DetailButton")
drive.waitFor(function() return pageScript().detail:Owner():ActiveInHierarchy() end, 3)
drive.wait(0.8)
drive.screenshot("hero_detail_owned.png")
drive.tap("CloseButton")
drive.waitFor(function() return not pageScript().detail:Owner():ActiveInHierarchy() end, 3)

-- Battle with them: the battle brings the chosen hero in the worn skin.
drive.tap("BattleButton")
drive.waitForBattle(30)
local info = Native.BattleInfo.UserInfo
assert(info.CardId == HERO and info.SkinId == SKIN, "the battle brings the hero in its worn skin")
drive.wait(3)
drive.screenshot("hero_battle.png")
