-- The offers that their scripts drive, and the redeem code, by taps. The sound panel's
-- redeem button opens the code popup: a code gives its coins once, and the same code
-- again is refused with the reason under the field and takes nothing. A battle earns
-- the week's grand-total points, whose button opens the milestones; a reached one is
-- claimed and its prize flies home. A battle-end rule's tear-card offer waits on its
-- gift button and sells the hero that won. The double offer starts on a return home,
-- sells its small pack, is opened again from its home button and ends with its big
-- pack. The device's select offer sells its hero's cards, its starter deal coins, spins
-- and a hero's cards, and the card page's free hero is the advert's offer; a resting
-- hero's play confirmation gives a copy free for an advert. After each step the holdings
-- the client shows equal the server's. A picture of each screen.
local pressable, inputBack = drive.pressable, drive.inputBack
local LuaGiftManager = require("Game/Common/LuaGiftManager")

local TEAR_RULE = 7 -- the server's tear-card rule for hero 104
local FLY = Native.RewardDistribution.kFlySeconds + 0.6

local part, textAt = drive.homePart, drive.textAt

drive.home()
drive.expectHoldingsAsServer("the start")

-- ---- The redeem code, from the sound panel.
drive.tap("SettingButton")
drive.waitFor(function() return pressable("SoundButton") end, 3)
drive.tap("SoundButton")
drive.waitFor(function() return pressable("RedeemButton") end, 3)
drive.screenshot("redeem_button.png")
drive.tap("RedeemButton")
drive.waitFor(function() return pressable("RedeemOkButton") end, 5)
local popup = drive.where("UIRedeemCode") and part("UIRedeemCode")
local redeem = popup:GetComponentOfType("UIRedeemCode")
drive.tap("RedeemOkButton")
drive.wait(0.2)
assert(textAt(popup, "Dialog/Window/Body/Answer") == "Type a code first.", "an empty code is not sent")
redeem._inputView:SetText(" welcome500 ")
drive.wait(0.3)
drive.screenshot("redeem_popup.png")
local coins = drive.serverState().coin
drive.tap("RedeemOkButton")
drive.waitFor(function() return part("UIRedeemCode") == nil and inputBack() end, 10)
drive.wait(FLY)
assert(drive.expectHoldingsAsServer("the code redeemed").coin == coins + 500, "the code gives 500 coins")

drive.tap("RedeemButton")
drive.waitFor(function() return pressable("RedeemOkButton") end, 5)
popup = part("UIRedeemCode")
popup:GetComponentOfType("UIRedeemCode")._inputView:SetText("WELCOME500")
drive.expectError("GetRedeemReward Error:4151")
drive.tap("RedeemOkButton")
drive.waitFor(function() return textAt(popup, "Dialog/Window/Body/Answer") ~= "" and inputBack() end, 10)
assert(textAt(popup, "Dialog/Window/Body/Answer") == "You have already used this code.", "the second use is refused")
drive.wait(0.3)
drive.screenshot("redeem_refused.png")
assert(drive.expectHoldingsAsServer("the code refused").coin == coins + 500, "and takes nothing")
drive.back()
drive.waitFor(function() return part("UIRedeemCode") == nil end, 5)
drive.tap("MusicCloseButton")
drive.tap("MenuCloseButton")
drive.wait(0.5)

-- ---- The grand total: a battle earns points, a reached milestone is claimed.
drive.expectMissingBattleArt()
local GrandTotal = require("Game/Home/Offers/GrandTotal")
local function points()
  for _, entry in ipairs(drive.post("/ActivityV2Service/findActivityList").items) do
    if entry.aid == GrandTotal.AID then return require("rapidjson").decode(entry.data).claim end
  end
end
local before = points()
local battle = drive.battle({ seed = 3 })
local won = battle.myScore > battle.opponentScore
assert(points() == before + (won and 3 or 1), "a battle's points")
drive.waitFor(function() return pressable("GrandTotalButton") end, 10)
drive.tap("GrandTotalButton")
drive.waitFor(function() return drive.where("UIGrandTotalView") ~= nil and pressable("CloseButton") end, 10)
drive.wait(0.6)
drive.screenshot("grand_total.png")
if points() >= 3 then
  coins = drive.serverState().coin
  drive.tap("ClaimPoint1")
  drive.waitFor(function() return not pressable("ClaimPoint1") and inputBack() end, 10)
  drive.wait(FLY)
  drive.screenshot("grand_total_claimed.png")
  assert(drive.expectHoldingsAsServer("the milestone claimed").coin == coins + 300, "the first milestone's coins")
end
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("UIGrandTotalView") == nil end, 5)

-- ---- The tear-card offer: a battle-end rule's offer waits on its gift button.
local gifts = Native.GiftManager.Instance()
gifts.OpenGiftCup = -1 -- the offers start from best cups a new account has not reached
gifts:GetTriggerGift(TEAR_RULE)
drive.waitFor(function() return drive.where("GiftButtonTemplate") ~= nil end, 5)
drive.wait(0.5)
drive.tap("GiftButtonTemplate")
drive.waitFor(function() return drive.where("TearCardGiftView") ~= nil and pressable("BuyButton") end, 10)
drive.wait(0.5)
drive.screenshot("tear_card.png")
coins = drive.serverState().coin
drive.tap("BuyButton")
drive.wait(0.6)
drive.screenshot("tear_card_fly.png")
drive.waitFor(function() return drive.where("TearCardGiftView") == nil and inputBack() end, 10)
drive.wait(1)
local server = drive.expectHoldingsAsServer("the tear card bought")
assert(server.coin == coins - 300 and server.cards[104] == 4, "four copies of the hero for 300 coins")

-- ---- The double offer: it starts on a return home, for players past 110 best cups.
Native.HttpService.Instance().LoginResult.team.max_cup = 150
assert(LuaGiftManager.GameBackHomePageOpenWin(), "the return home starts the double offer")
drive.waitFor(function() return drive.where("DoubleGiftView") ~= nil and pressable("SmallBuy") end, 10)
drive.wait(0.5)
drive.screenshot("double_offer.png")
drive.tap("GiftCardTemplate") -- a good's item tells what it is
drive.waitFor(function() return drive.where("ClickInfo") ~= nil end, 3)
drive.screenshot("double_offer_tip.png")
drive.tap("Close")
drive.waitFor(function() return drive.where("ClickInfo") == nil end, 3)
coins = drive.serverState().coin
drive.tap("SmallBuy")
drive.waitFor(function() return not pressable("SmallBuy") and inputBack() end, 10)
drive.wait(FLY)
drive.screenshot("double_offer_small_bought.png")
assert(drive.expectHoldingsAsServer("the small pack").coin == coins - 200 + 500, "the small pack")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("DoubleGiftView") == nil end, 5)

-- Its home button opens it again while it runs; the big pack is the last.
drive.waitFor(function() return pressable("DoubleGiftButton") end, 5)
drive.tap("DoubleGiftButton")
drive.waitFor(function() return pressable("BigBuy") end, 10)
coins = drive.serverState().coin
drive.tap("BigBuy")
drive.waitFor(function() return drive.where("DoubleGiftView") == nil and inputBack() end, 10)
drive.wait(1)
server = drive.expectHoldingsAsServer("the big pack")
assert(server.coin == coins - 500 + 1500 and server.perks[203] ~= nil, "the big pack")
drive.waitFor(function() return drive.where("DoubleGiftButton") == nil end, 3)

-- ---- The device's select offer: five copies of one hero.
assert(gifts:CheckLocalSelectGift(true), "a player between 60 and 200 best cups gets the select offer")
drive.waitFor(function() return drive.where("UILocalSelectGiftView") ~= nil and pressable("BuyButton") end, 10)
drive.wait(0.5)
drive.screenshot("local_select.png")
coins = drive.serverState().coin
drive.tap("BuyButton")
drive.waitFor(function() return drive.where("UILocalSelectGiftView") == nil and inputBack() end, 10)
drive.wait(1)
server = drive.expectHoldingsAsServer("the select offer")
assert(server.coin == coins - 300 and server.cards[103] >= 5, "five copies for 300 coins")

-- ---- The device's starter deal, as its start leaves it (running ten minutes): coins,
-- spins and three copies of a hero.
local localOffers = Native.UserGiftLocalManager.Instance()
localOffers:SetLocalIceGiftState(1)
localOffers:SetLCIEndTime(Native.LurvikTools.Instance():GetTimeStamp(false))
Native.SignalBus.OnPushWindow(Native.PopupWindowType.LocalIce, true, nil)
drive.waitFor(function() return drive.where("UILocalIceGift") ~= nil and pressable("BuyButton") end, 10)
drive.wait(0.5)
drive.screenshot("starter_deal.png")
local deal = part("UILocalIceGift")
local goods = Native.HomeUITools.Find(deal, "Window/Goods"):GetTransform()
local cards = Native.HomeUITools.Find(deal, "Window/Cards"):GetTransform()
assert(goods:ChildCount() == 2 and cards:ChildCount() == 1, "the deal shows its coins, spins and hero's cards")
assert(textAt(deal, "Window/CardName"):find("x3$"), "and names its hero's copies")
local atStart = drive.serverState()
drive.tap("BuyButton")
drive.waitFor(function() return drive.where("UILocalIceGift") == nil and inputBack() end, 10)
drive.wait(1)
server = drive.expectHoldingsAsServer("the starter deal")
assert(server.coin == atStart.coin - 100 + 300 and server.cards[104] == (atStart.cards[104] or 0) + 3,
  "300 coins and three copies for 100 coins")
assert(localOffers:GetLocalIceGiftState() == 2, "bought, the deal ends")

-- ---- The card page's free hero: the advert's offer comes from the server; a watched
-- advert gives the picked hero.
drive.tap("HeroButton")
drive.waitFor(function() return pressable("FreeCardButton") end, 5)
drive.tap("FreeCardButton")
drive.waitFor(function() return pressable("Watch1") end, 10)
local offered = Native.HttpService.Instance().SelectCardViewWatchAdCardList
assert(offered and offered.items.Count == 3, "the day's three heroes")
local picked = offered.items[0].id
local held = drive.serverState().cards[picked] or 0
drive.tap("Watch1")
drive.waitFor(function() return pressable("SuccessBtn") end, 10)
drive.tap("SuccessBtn")
drive.waitFor(function() return (drive.serverState().cards[picked] or 0) == held + 1 and inputBack() end, 10)
drive.wait(FLY)
drive.screenshot("free_hero.png")
drive.expectHoldingsAsServer("the free hero")

-- ---- A resting hero's free copy. Heroes the offers brought show owned on the card page;
-- hero 104 goes into a battle, which rests it (the search is given up). Its play
-- confirmation then offers an advert, for which the server gives a copy free and ends the
-- rest, and the battle follows.
local HomeData = require("Game/Home/HomeData")
local RESTING = 104
local function pageScript() return Native.MainPageController.Instance().CardSelectPresenter:ScriptTable() end
local function pick(id)
  drive.tapObject(Native.HomeUITools.Find(pageScript():FindCell(id):Owner(), "Body"))
  drive.waitFor(function() return HomeData.ChosenCard() == id end, 3)
end
local function giveUpSearch()
  drive.waitFor(function() return pressable("CancelButton") end, 10)
  drive.wait(1)
  drive.tap("CancelButton")
  drive.waitFor(function() return pressable("PlayButton") and inputBack() end, 10)
end
local function openHeroes()
  drive.tap("HeroButton")
  drive.waitFor(function() return pressable("BattleButton") end, 5)
  drive.wait(0.5)
end
drive.back()
drive.waitFor(function() return pressable("HeroButton") end, 5)
openHeroes()
drive.screenshot("hero_page_offered.png")
for _, id in ipairs({ 103, RESTING }) do
  assert(pageScript():FindCell(id):IsOwned(), "hero " .. id .. " shows owned")
end
pick(RESTING)
drive.tap("BattleButton")
giveUpSearch()
assert(HomeData.RestLeft(RESTING) > 0, "the battle rests the hero")
openHeroes()
pick(RESTING)
drive.tap("BattleButton")
drive.waitFor(function() return drive.where("CardConfirmView") ~= nil and pressable("AdButton") end, 5)
drive.wait(0.5)
drive.screenshot("resting_hero.png")
local ads = Native.PersistentService.Instance()
local adsLeft = ads:LoadAdLeft()
held = drive.serverState().cards[RESTING]
drive.tap("AdButton")
drive.waitFor(function() return pressable("SuccessBtn") end, 10)
drive.tap("SuccessBtn")
-- The copy closes the confirmation and the hero goes into its battle.
drive.waitFor(function() return drive.where("CardConfirmView") == nil and pressable("CancelButton") end, 10)
assert(ads:LoadAdLeft() == adsLeft - 1, "one free play of the day is used")
giveUpSearch()
server = drive.expectHoldingsAsServer("the resting hero's free copy")
assert(server.cards[RESTING] == held + 1, "the advert gives one copy")

print("script offers: the redeem code, grand total, tear-card, double, select offers, free hero and free copy"
  .. " matched the server")
