-- A diamond hero's regular offers by taps: once the hero is owned, its detail sells one
-- and five copies by the hero's offers, each button captioned with its copies and price;
-- an offer the coins do not cover is refused with a tip, takes nothing, and gives the
-- button and the detail back. The holdings the client shows stay the server's.
local HomeData = require("Game/Home/HomeData")

local HERO = 111

local function home() return Native.MainPageController.Instance() end
local function pageScript() return home().CardSelectPresenter:ScriptTable() end
local function detail() return pageScript().detail end
local function detailShown() return detail():Owner():ActiveInHierarchy() end
local function caption(button)
  local label = Native.HomeUITools.Find(detail():Owner(), "Window/Card/Buy/" .. button .. "/Face/Regular")
  return label and label:GetComponentOfType("UiText"):Text()
end

drive.home()
-- A welcome code's coins: enough for one copy of the hero, not for an offer after it.
local granted = drive.post("/MatchActivityService/redeemReward", { redeemCode = "WELCOME500" })
HomeData.SetCoins(granted.userProduct.coin)

drive.tap("HeroButton")
drive.waitFor(function() return home().CardSelectPresenter:Owner():ActiveInHierarchy() end, 3)
drive.wait(0.6)
local cell = pageScript():FindCell(HERO)
assert(cell and cell.IsLocked, "the diamond hero starts locked")

-- Not owned: the detail sells copies for coins, and the hero has no offers yet.
pageScript():OpenDetail(cell)
drive.waitFor(detailShown, 3)
drive.wait(0.6)
assert(not cell._buyOneCard and drive.where("OfferOne") == nil, "an unowned hero has no offers")
drive.tap("OneButton")
drive.waitFor(function() return HomeData.OwnedCards()[HERO] ~= nil end, 5)
drive.waitFor(function() return not detailShown() end, 5)
drive.wait(0.4)

-- Owned: its regular offers, by the hero's rows of the gift table.
pageScript():OpenDetail(cell)
drive.waitFor(detailShown, 3)
drive.wait(0.8)
assert(cell._buyOneCard and cell._buyOneCard.goodId == 61111, "the one-copy offer is the hero's row")
assert(cell._buyFiveCard and cell._buyFiveCard.goodId == 65111, "the five-copy offer is the hero's row")
assert(drive.where("OfferOne") and drive.where("OfferFive"), "the offers replace the coin buttons")
assert(drive.where("OneButton") == nil, "the coin buttons are hidden")
assert(caption("OfferOne") == "1 copy: 1200" and caption("OfferFive") == "5 copies: 4800",
  "each offer says its copies and price: " .. tostring(caption("OfferOne")) .. ", " .. tostring(caption("OfferFive")))
drive.screenshot("card_offers.png")

-- Too few coins for the offer: a tip, nothing taken, the button and the detail back.
local before = HomeData.Coins()
drive.expectError("RequestBuyProduct Error:4103")
drive.tap("OfferOne")
drive.waitFor(function() return drive.where("ConfirmButton") ~= nil end, 5)
drive.wait(0.3)
drive.screenshot("card_offer_refused.png")
assert(HomeData.Coins() == before and HomeData.OwnedCards()[HERO].count == 1, "a refused offer takes nothing")
drive.tap("ConfirmButton")
drive.waitFor(function() return drive.where("TipView") == nil end, 3)
assert(detail()._moneyBuyOneBtn.interactable, "the offer's button works again")
assert(not detail()._clickMask:ActiveSelf(), "the detail takes input again")
drive.expectHoldingsAsServer("after the refused offer")
drive.tap("CloseButton")
drive.waitFor(function() return not detailShown() end, 3)
