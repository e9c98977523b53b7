-- The packs a player earns by playing, taken by taps. Three battles given up earn the
-- week's grand total its first milestone, and the way home thanks the player with the
-- milestone's prize to claim; they also make the back-home rule of three defeats offer
-- the big deal, whose button waits in the gift column and whose one buy sells it out
-- (and which the next battle's end does not ask the server for again).
-- The big deal's fire makes the server run the on-fire deal, whose button shows after
-- the next battle and which sells twice. The first win of a run then brings the
-- ice-break deal and the second the ranking gift, which open by themselves and are
-- bought. After each the holdings the client shows equal the server's, and what was
-- taken is gone: the milestone claimed, the deals' buttons and the server's offers. A
-- picture of each screen.
local pressable, inputBack = drive.pressable, drive.inputBack
local json = require("rapidjson")

-- The offer types of the big deal, the ranking gift and the ice-break deal.
local BIG_DEAL, RANKING_GIFT, FIRST_DEAL = 10005, 10012, 10014
local WIN_SEED = 7
local FLY = Native.RewardDistribution.kFlySeconds + 0.6

local homeReady = drive.homeUp

--- Home from the result screen, by its Ok.
local function homeFromResult()
  drive.waitFor(function() return pressable("Ok") end, 30)
  drive.wait(2.6) -- the result screen's parts come in
  drive.tap("Ok")
  drive.waitFor(homeReady, 30)
end

--- A battle given up by taps: the exit, then the confirmation's Leave.
local function giveUp(seed)
  drive.openBattle({ seed = seed })
  drive.waitFor(function() return pressable("Exit") end, 10)
  drive.tap("Exit")
  drive.waitFor(function() return pressable("Leave") end, 5)
  drive.tap("Leave")
  homeFromResult()
end

--- The offer types the gift column has buttons for.
local function giftButtons()
  local column = Native.engine.SceneObject.Find("GiftColumn")
  local content = Native.HomeUITools.Find(column, "Scroll/Content"):GetTransform()
  local types = {}
  for i = 0, content:ChildCount() - 1 do
    local button = content:GetChild(i):GetSceneObject():GetComponentOfType("UIGiftButton")
    if button then types[button._selfGiftType] = true end
  end
  return types
end

local function serverOffer(type)
  for _, offer in ipairs(drive.post("/GiftBagService/loginGift").list) do
    if offer.triggerType == type then return offer end
  end
  return nil
end

local function grandTotal()
  for _, entry in ipairs(drive.post("/ActivityV2Service/findActivityList").items) do
    if entry.aid == 18 then return json.decode(entry.data) end
  end
end

drive.home()
drive.expectMissingBattleArt()
-- The offers start from best cups a new account has not reached.
Native.GiftManager.Instance().OpenGiftCup = -1
drive.expectHoldingsAsServer("the start")

-- Three battles given up; what the first two bring home (the skin deal) is closed.
for seed = 1, 3 do
  giveUp(seed)
  if seed < 3 then drive.closePopups() end
end
assert(Native.HttpService.Instance().LoginResult.defeatedCount == 3, "the client counts the three defeats")

-- The way home thanks the player: the milestone's prize is claimed in the popup.
drive.waitFor(function() return drive.where("UIThankGrandTotalView") ~= nil and pressable("ClaimPoint1") end, 15)
drive.wait(0.6)
drive.screenshot("grand_total_thanks.png")
local coins = drive.serverState().coin
drive.tap("ClaimPoint1")
drive.waitFor(function() return not pressable("ClaimPoint1") and inputBack() end, 10)
drive.wait(FLY)
drive.screenshot("grand_total_thanks_claimed.png")
assert(drive.expectHoldingsAsServer("the thanks' milestone").coin == coins + 300, "the first milestone's coins")
assert(grandTotal().progressRewards[1].status == 2, "the milestone is claimed")
drive.tap("CloseButton")
drive.waitFor(function() return drive.where("UIThankGrandTotalView") == nil and pressable("PlayButton") end, 5)

-- The big deal waits on the gift column's first button, the newest offer's.
assert(giftButtons()[BIG_DEAL], "the big deal has its button")
drive.screenshot("big_deal_button.png")
drive.tap("GiftButtonTemplate")
drive.waitFor(function() return drive.where("UIBigRGift") ~= nil and pressable("BuyButton") end, 10)
drive.wait(0.6)
drive.screenshot("big_deal.png")
local before = drive.serverState()
drive.tap("BuyButton")
drive.wait(0.8)
drive.screenshot("big_deal_fly.png")
-- Its one buy is the last: the flight's end closes the popup.
drive.waitFor(function() return drive.where("UIBigRGift") == nil and inputBack() end, 10)
drive.wait(0.5)
local server = drive.expectHoldingsAsServer("the big deal")
assert(server.coin == before.coin - 500 + 1200, "1200 coins for 500")
assert(server.perks[211] == (before.perks[211] or 0) + 3, "and three of perk 211")
assert(serverOffer(BIG_DEAL) == nil, "sold out, the server offers it no more")
drive.waitFor(function() return not giftButtons()[BIG_DEAL] end, 3)
assert(server.fire > before.fire, "the big deal's fire")

-- With fire held, the server runs the day's on-fire deal: a battle later its button
-- waits in the gift column. It sells twice, and the second buy ends it. The big deal,
-- made while the home page was being built, does not open again sold out.
-- Its rule (three defeats) still holds, yet while the sold-out offer would have run the
-- client asks for no new one: the server would refuse it as sold out.
local refused = drive.logged("GetTriggerGift Error:4107")
giveUp(4)
drive.waitFor(function() return pressable("OnfireDealButton") end, 10)
drive.wait(3) -- the way home's popups have had their moment
assert(drive.where("UIBigRGift") == nil and pressable("OnfireDealButton"), "the sold-out big deal stays shut")
assert(drive.logged("GetTriggerGift Error:4107") == refused, "the sold-out big deal is not asked for again")
drive.wait(0.5)
drive.screenshot("onfire_deal_button.png")
drive.tap("OnfireDealButton")
drive.waitFor(function() return drive.where("OnfireGiftView") ~= nil and pressable("BuyButton") end, 10)
drive.wait(0.6)
drive.screenshot("onfire_deal.png")
for buy = 1, 2 do
  before = drive.serverState()
  drive.tap("BuyButton")
  drive.wait(0.8)
  if buy == 1 then drive.screenshot("onfire_deal_fly.png") end
  drive.waitFor(function() return (buy == 2 or pressable("BuyButton")) and inputBack() end, 10)
  drive.wait(FLY)
  server = drive.expectHoldingsAsServer("the on-fire deal, buy " .. buy)
  assert(server.coin == before.coin - 120 + 200 and server.fire > before.fire, "more fire and 200 coins for 120")
end
drive.waitFor(function() return drive.where("OnfireGiftView") == nil and drive.where("OnfireDealButton") == nil end, 5)

-- The first win of a run brings the ice-break deal home: it opens by itself on the way
-- home, and its one buy sells it out.
drive.openBattle({ seed = WIN_SEED })
local battle = drive.finishBattle({ seed = WIN_SEED, stay = true })
assert(battle.myScore > battle.opponentScore, "the battle is won")
homeFromResult()
drive.waitFor(function() return drive.where("IceBreakView") ~= nil and pressable("BuyButton") end, 10)
drive.wait(0.6)
drive.screenshot("first_deal.png")
before = drive.serverState()
drive.tap("BuyButton")
drive.wait(0.8)
drive.screenshot("first_deal_fly.png")
drive.waitFor(function() return drive.where("IceBreakView") == nil and inputBack() end, 10)
drive.wait(FLY)
server = drive.expectHoldingsAsServer("the first deal")
assert(server.coin == before.coin - 100 + 300 and server.perks[203] == (before.perks[203] or 0) + 3,
  "300 coins and three of perk 203 for 100")
assert(serverOffer(FIRST_DEAL) == nil, "sold out, the server offers it no more")
drive.waitFor(function() return not giftButtons()[FIRST_DEAL] end, 3)

-- A second win in a row climbs the rankings: the ranking gift opens on the way home
-- with its two packs, each bought once; the second buy ends it.
drive.openBattle({ seed = WIN_SEED + 1 })
battle = drive.finishBattle({ seed = WIN_SEED + 1, stay = true })
assert(battle.myScore > battle.opponentScore, "the second battle is won too")
homeFromResult()
drive.waitFor(function() return drive.where("RankGiftView") ~= nil and pressable("BigBuy") end, 10)
drive.wait(0.6)
drive.screenshot("ranking_gift.png")
local RANKING_PACKS = { { buy = "SmallBuy", price = 150, coins = 300 }, { buy = "BigBuy", price = 450, coins = 1000 } }
for _, pack in ipairs(RANKING_PACKS) do
  before = drive.serverState()
  drive.tap(pack.buy)
  drive.waitFor(function() return not pressable(pack.buy) and inputBack() end, 10)
  drive.wait(FLY)
  if pack.buy == "SmallBuy" then drive.screenshot("ranking_gift_small_bought.png") end
  server = drive.expectHoldingsAsServer("the ranking gift's " .. pack.buy)
  assert(server.coin == before.coin - pack.price + pack.coins, pack.buy .. ": its price and coins")
end
drive.waitFor(function() return drive.where("RankGiftView") == nil and inputBack() end, 10)
assert(serverOffer(RANKING_GIFT) == nil, "both bought, the server offers it no more")
drive.waitFor(function() return not giftButtons()[RANKING_GIFT] end, 3)
drive.screenshot("packs_home.png")

print("packs: the grand total's thanks and the big, on-fire, first and ranking deals matched the server")
