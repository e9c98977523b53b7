-- The gift offers by taps. The login makes the day's login deal, which opens on the
-- first arrival and is bought until sold out. The home page's arrival weighs the
-- back-home gift rules: a new account short of coins is made the skin deal, whose
-- button shows in the gift column; a tap opens its popup, the buy takes its price and
-- flies its coins home, and the button goes with the sold-out offer. The perks pack, the offer the device runs,
-- sells its eight perks; each perk's stock and the coins reach the bar. The card-select
-- deal sells five copies of a hero, and the advert ladder's first stage is watched and
-- claimed. The hero deal and the coin pack's deal, offers the server makes when a screen
-- asks, are opened and bought. After each step the holdings the client
-- shows equal the server's. A picture of each screen.
local HomeData = require("Game/Home/HomeData")

local PERKS_GIFT = Native.PopupWindowType.PerksGiftView

-- A button of the gift column, scrolled into view: the column shows one whole button
-- here, and a finger drags the next one in, up or down.
local function reach(name)
  drive.waitFor(function() return drive.where(name) ~= nil end, 5)
  for _, rise in ipairs({ -190, -190, -190, 190, 190, 190 }) do
    if drive.pressable(name) then return end
    local x, y = drive.where("GiftColumn")
    drive.drag(x, y, x, y + rise)
    drive.wait(0.6)
  end
  assert(drive.pressable(name), name .. " is out of reach")
end
-- The gift offers start from a count of best cups that a new account has not reached.
Native.GiftManager.Instance().OpenGiftCup = -1

-- The first arrival opens the day's login deal, which the login made.
drive.home({ popup = "LoginGiftView" })
local running = drive.post("/GiftBagService/loginGift").list
assert(#running == 2, "the login deal and the skin deal the back-home rules made")
drive.waitFor(function() return drive.pressable("BuyButton") end, 5)
drive.wait(0.5)
drive.screenshot("login_gift.png")
local coins = HomeData.Coins()
drive.tap("BuyButton")
drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
drive.waitFor(function() return drive.inputBack() and drive.pressable("BuyButton") end, 10)
assert(HomeData.Coins() == coins - 150 + 300, "the deal's price and coins")
drive.expectHoldingsAsServer("login deal")
drive.screenshot("login_gift_bought.png")
-- Its second buy is the last: the popup closes itself.
drive.tap("BuyButton")
drive.waitFor(function() return drive.where("LoginGiftView") == nil and drive.inputBack() end, 10)
drive.expectHoldingsAsServer("login deal, sold out")

-- The skin deal waits on its button in the gift column.
drive.waitFor(function() return drive.where("GiftButtonTemplate") ~= nil end, 5)
drive.wait(0.5)
drive.screenshot("gift_column.png")

-- The skin deal: 500 coins for 250.
coins = HomeData.Coins()
drive.tap("GiftButtonTemplate")
drive.waitFor(function() return drive.pressable("BuyButton") and drive.where("SkinGiftView") ~= nil end, 10)
drive.wait(0.5)
drive.screenshot("skin_gift.png")
drive.tap("BuyButton")
drive.waitFor(function() return drive.where("SkinGiftView") == nil and drive.inputBack() end, 10)
drive.wait(1)
assert(HomeData.Coins() == coins - 250 + 500, "the deal's price and coins")
drive.expectHoldingsAsServer("skin deal")
drive.waitFor(function() return drive.where("GiftButtonTemplate") == nil end, 3)

-- The perks pack: five of each paid perk for 600 coins; a few icons fly from each cell.
coins = HomeData.Coins()
local bomb = drive.heldPerk(203)
Native.SignalBus.OnPushWindow(PERKS_GIFT, true, nil)
drive.waitFor(function() return drive.pressable("BuyButton") and drive.where("PerksGiftView") ~= nil end, 10)
drive.wait(0.5)
drive.screenshot("perks_gift.png")
drive.tap("BuyButton")
drive.wait(1.2)
drive.screenshot("perks_gift_fly.png")
drive.waitFor(function() return drive.where("PerksGiftView") == nil and drive.inputBack() end, 10)
assert(HomeData.Coins() == coins - 600, "the pack's price")
assert(drive.heldPerk(203) == bomb + 5, "five more bombs")
drive.expectHoldingsAsServer("perks pack")
assert(Native.UserGiftLocalManager.Instance():IsPerksGiftViewDateExpire(), "the bought pack ends the local offer")

-- The card-select deal: five copies of a hero for 450 coins, from its button in the
-- gift column; the copies fly off the fan and the popup closes.
reach("CardSelectGiftButton")
drive.screenshot("gift_column_deals.png")
-- The deal's own button names the hero on sale and counts the deal down.
local dealButton = Native.engine.SceneObject.Find("CardSelectGiftButton"):GetComponentOfType("UICardSelecctGiftButton")
assert(dealButton._cardSelecctGiftCardNameText:Text() == Native.LurvikTools.Instance():GetLocalizedString(
  "card.name.105", ""), "the deal's button names its hero: " .. dealButton._cardSelecctGiftCardNameText:Text())
assert(dealButton._cardSelecctGiftDownTimebtText:Text():find("%d"), "the deal's button shows its time left")
coins = HomeData.Coins()
local owned = HomeData.OwnedCards()[105]
local copies = owned and owned.count or 0
local missingArt = drive.logged("LoadAsset Failed")
drive.tap("CardSelectGiftButton")
drive.waitFor(function() return drive.where("UICardSelecctGiftView") ~= nil and drive.pressable("BuyButton") end, 10)
drive.wait(0.5)
assert(dealButton._uICardSelecctGiftView ~= nil, "the button keeps the popup it opened")
assert(drive.logged("LoadAsset Failed") == missingArt, "the deal's hero has its unlock art and name art")
drive.screenshot("card_select_gift.png")
-- Whichever hero a deal sells, the content has the two pictures its card row names.
local cards = Native.ConfigResourceLoader.Instance().CardConfigs
for i = 0, cards.Count - 1 do
  local card = cards[i]
  for _, name in ipairs({ card.unlock_background, card.unlock_name }) do
    assert(Native.engine.Assets.Exists("ConfigImages/" .. name .. ".png"), "hero " .. card.id .. " lacks " .. name)
  end
end
drive.tap("BuyButton")
drive.wait(0.8)
drive.screenshot("card_select_gift_fly.png")
drive.waitFor(function() return drive.where("UICardSelecctGiftView") == nil and drive.inputBack() end, 10)
assert(HomeData.Coins() == coins - 450, "the deal's price")
assert(HomeData.OwnedCards()[105].count == copies + 5, "five copies")
drive.expectHoldingsAsServer("card-select deal")

-- The advert ladder: its button in the gift column opens the six stages. Stage 1 is
-- watched and claimed, its coins fly home, and stage 2 cools down; the server holds the
-- same ladder.
reach("AdStageButton")
drive.tap("AdStageButton")
drive.waitFor(function() return drive.where("UIAdStageReward") ~= nil and drive.pressable("WatchButton") end, 10)
drive.wait(0.5)
drive.screenshot("ad_stage.png")
coins = HomeData.Coins()
drive.tap("WatchButton")
drive.waitFor(function() return drive.where("SuccessBtn") ~= nil end, 5)
drive.tap("SuccessBtn")
drive.wait(1.0)
drive.screenshot("ad_stage_fly.png")
drive.waitFor(function()
  local ladder = Native.HttpService.Instance().AdStageReward
  return ladder and ladder.claimIndex == 1 and drive.inputBack()
end, 10)
drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
assert(HomeData.Coins() == coins + 50, "stage 1's coins")
drive.expectHoldingsAsServer("advert ladder, stage 1")
local ladder = drive.post("/BusinessService/getStageReward")
assert(ladder.claimIndex == 1 and ladder.cdTime == Native.HttpService.Instance().AdStageReward.cdTime,
  "the server's ladder")
assert(not drive.pressable("WatchButton"), "stage 2 cools down")
drive.screenshot("ad_stage_claimed.png")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("UIAdStageReward") == nil and drive.inputBack() end, 5)

-- Two offers a screen asks the server for, opened as the game opens a server offer
-- (queued with its record) and bought once: the coin pack's deal, 600 coins for 200,
-- which sells twice and stays open for its second buy; and the hero deal, five copies
-- of hero 104 for 400 coins, whose one buy sells it out and closes it.
local LuaGiftManager = require("Game/Common/LuaGiftManager")
local manager = Native.GiftManager.Instance()
local SERVER_OFFERS = {
  { rule = 11, view = "CoinGiftView", name = "coin deal", shot = "coin_deal", price = 200, coins = 600,
    class = "UICoinGiftView", left = "1/2 left" },
  { rule = 3, view = "UISelectGiftView", name = "hero deal", shot = "hero_deal", price = 400, coins = 0, hero = 104,
    last = true },
}
for _, deal in ipairs(SERVER_OFFERS) do
  manager.checkData = nil
  manager:GetTriggerGift(deal.rule)
  drive.waitFor(function() return manager.checkData ~= nil end, 10)
  local offer = manager.checkData
  manager.checkData = nil -- opened here, not by the home page
  assert(LuaGiftManager.GetInstance():Open(offer, true), ("rule %d's offer is over"):format(deal.rule))
  drive.waitFor(function() return drive.where(deal.view) ~= nil and drive.pressable("BuyButton") end, 10)
  drive.wait(0.5)
  drive.screenshot(deal.shot .. ".png")
  coins = HomeData.Coins()
  local held = deal.hero and (HomeData.OwnedCards()[deal.hero] or { count = 0 }).count
  drive.tap("BuyButton")
  drive.wait(0.8)
  drive.screenshot(deal.shot .. "_fly.png")
  drive.waitFor(function()
    local done = deal.last and drive.where(deal.view) == nil or not deal.last and drive.pressable("BuyButton")
    return done and drive.inputBack()
  end, 10)
  drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
  assert(HomeData.Coins() == coins - deal.price + deal.coins, deal.name .. ": its price and coins")
  if deal.hero then assert(HomeData.OwnedCards()[deal.hero].count == held + 5, "five copies of the hero") end
  drive.expectHoldingsAsServer(deal.name)
  if deal.left then
    -- The buys left are told once the coin shower is over.
    local label = Native.engine.SceneObject.Find(deal.view):GetComponentOfType(deal.class)._uIBuyLimitText
    assert(label:Text() == deal.left, deal.name .. ": the buys left after the shower: " .. label:Text())
    drive.screenshot(deal.shot .. "_after.png")
  end
  if not deal.last then
    drive.back()
    drive.waitFor(function() return drive.where(deal.view) == nil and drive.inputBack() end, 5)
  end
end

-- Every popup here, the perks pack's among them, found each part it looks for in its layout.
assert(drive.logged(": no part at ") == 0, "a gift popup lacks a part of its layout")
print("gifts: the skin deal, the perks pack, the card-select deal, the advert ladder, the hero deal and the coin deal"
  .. " matched the server")
