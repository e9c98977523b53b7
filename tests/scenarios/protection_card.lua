-- luacheck: globals drive (the scenario plays the battles through the driver)
-- The protection card on the lose screen, by taps. A player without a month card who
-- loses a robot battle is offered the card there. Bought in the shop, the month card
-- brings today's prize, a protection card valid to the day's end, which the home page's
-- widget counts down. The next battle lost, the card's button slides up on the lose
-- screen; pressed, it opens the card-return panel, the card is spent for the battle and
-- the offer closes; back home the widget is gone. Pictures of each screen.
local HomeData = require("Game/Home/HomeData")

local SEED = 20261231
local REPAIR_SECONDS = 2.5 -- the card-return panel's time before the offer closes
local http = Native.HttpService.Instance()
local state = drive.battleState
local function find(name) return Native.engine.SceneObject.Find(name) end
local function shown(name)
  local object = find(name)
  return object ~= nil and object:ActiveInHierarchy()
end

--- A robot battle, given up at once: the lose screen opens and its panel settles.
local function loseBattle()
  drive.openBattle({ seed = SEED })
  Native.SignalBus.OnSurrender()
  drive.waitFor(function() return drive.pressable("Ok") end, 30)
  assert(state() == "SurrenderEndState", "the battle was given up: " .. state())
  drive.waitFor(function() return find("ResultLoseView") ~= nil end, 5)
  drive.wait(2.6) -- the panel's parts, then the offer, come in
end

local function backHome()
  drive.tap("Ok")
  drive.waitFor(drive.homeUp, 30)
  drive.waitFor(function() return drive.pressable("PlayButton") end, 10)
end

local reach = drive.reachInShop

drive.home()
drive.expectMissingBattleArt()
assert(not http:GetProtectCardType(), "a new player holds no protection card")

-- Lost without a card: the lose screen offers the month card, and no card button.
loseBattle()
assert(shown("BuyMonthCard") and drive.pressable("BuyMonthCardButton"), "the month card is offered")
assert(not drive.pressable("ProtectButton"), "no card, no card button")
drive.screenshot("lose_month_card_offer.png")
drive.tap("CloseButton")
drive.wait(0.2)
assert(not shown("BuyMonthCard"), "the offer closes by its cross")
backHome()

-- The month card from the shop: today's prize brings a protection card.
drive.tap("ShopButton")
drive.waitFor(function() return find("MonthCardButton") ~= nil end, 10)
reach("MonthCardButton")
drive.tap("MonthCardButton")
drive.waitFor(function() return drive.pressable("BuyButton") end, 5)
drive.tap("BuyButton")
drive.waitFor(function() return drive.where("Claimed") ~= nil and drive.inputBack() end, 10)
drive.wait(2.2)
local granted = drive.post("/UserService/loginSync").initInfo.protectionCard
assert(granted.count == 1, "the server granted the protection card")
assert(http.InitInfo.protectionCard.count == 1 and http:GetProtectCardType(), "the client holds it")
drive.tap("CloseButton")
drive.wait(0.4)
drive.tap("HomeButton")
drive.waitFor(function() return shown("ProtectCard") end, 5)
drive.wait(1.2)
local left = Native.HomeUITools.Find(find("ProtectCard"), "Time"):GetComponentOfType("UiText"):Text()
assert(left:match("^%d+:%d%d:%d%d$"), "the widget counts the card's day down: " .. left)
drive.screenshot("home_protection_card.png")

-- Lost with the card: its button slides up; pressed, the card-return panel opens.
loseBattle()
assert(drive.pressable("ProtectButton"), "the card's button is in: " .. table.concat(drive.buttons(), " "))
assert(not shown("BuyMonthCard"), "a card held, the month card is not offered")
drive.screenshot("lose_protection_card.png")
drive.tap("ProtectButton")
drive.wait(0.4)
assert(shown("CardReBack"), "the card-return panel opens")
assert(http.BattleUseProtectCard, "the battle is marked as protected for the result's handling")
drive.screenshot("lose_card_return.png")
drive.wait(REPAIR_SECONDS)
assert(not shown("CardReBack") and not shown("MonthCard"), "the offer closes")
assert(http.InitInfo.protectionCard.count == 0 and not http:GetProtectCardType(), "the card is spent")
drive.screenshot("lose_card_spent.png")

-- Home again: the widget is gone with the card.
backHome()
drive.tap("HomeButton")
drive.wait(0.5)
assert(not shown("ProtectCard"), "the widget closes with the card spent")
assert(HomeData.initInfo.protectionCard.count == 0, "the home screens see it spent")
print("protection card: offered, claimed, spent on a lost battle and gone from home")
