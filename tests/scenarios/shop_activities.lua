-- The shop's activities by taps: the super sale's banner waits for the cup gate and
-- then shows the sale's share and time left; the lottery trades the week's tickets for
-- a scratch card, whose prize flies home, after which the holdings the client shows
-- equal the server's; what the tickets do not cover is refused on the spot. The stage
-- gift opens from its row: its free stage is claimed, its second bought for coins and its
-- third twice, which sells the gift out, each leaving the holdings equal to the server's;
-- the row then says in a tip that the gift is sold out and takes nothing.
local HomeData = require("Game/Home/HomeData")

local pressable, inputBack = drive.pressable, drive.inputBack
local expectHoldingsAsServer = drive.expectHoldingsAsServer

local function shopPage()
  local object = Native.engine.SceneObject.Find("ShopPage")
  return object:GetComponentOfType("UIShopPagePresenter"):ScriptTable()
end

local reach = drive.reachInShop

local function text(path)
  return Native.engine.SceneObject.Find(path):GetComponentOfType("UiText"):Text()
end

--- A text that a player can read: on screen, not blank.
local function readable(label, what)
  assert(label and label:Owner():ActiveInHierarchy(), what .. " is not shown")
  assert(label:Text():find("%S"), what .. " is blank")
  return label:Text()
end

--- The reward cells of a stage: each shows its picture (a hero's card, a perk or a
--- good) and its count.
local function expectStageRewards(cell, stage)
  local prizes = cell._stageGiftPrizeItemViewParent
  assert(prizes:ChildCount() > 0, "stage " .. stage .. " lists no rewards")
  for i = 0, prizes:ChildCount() - 1 do
    local prize = prizes:GetChild(i):Owner():GetComponentOfType("StageGiftPrizeItemView")
    local looks = {
      { prize._uiCardview, prize._uicardPersonImg, prize._uiCardCountText },
      { prize._uiPrizeview, prize._uiPrizeImg, prize._uiPrizeCountText },
      { prize._uiPropView, prize._uiPropImg, prize._uiPropCountText },
    }
    local shown = 0
    for _, look in ipairs(looks) do
      if look[1]:ActiveInHierarchy() then
        shown = shown + 1
        assert(look[2].sprite ~= nil, ("stage %d reward %d has no picture"):format(stage, i + 1))
        readable(look[3], ("stage %d reward %d's count"):format(stage, i + 1))
      end
    end
    assert(shown == 1, ("stage %d reward %d shows %d looks"):format(stage, i + 1, shown))
  end
end

--- Every stage still on offer shows its title, buys left, price and rewards.
local function expectStageCells()
  local stages = Native.engine.SceneObject.Find("StageGiftView/Window/Body/Stages"):GetTransform()
  local shown = 0
  for i = 0, stages:ChildCount() - 1 do
    local object = stages:GetChild(i):Owner()
    if object:ActiveSelf() then
      shown = shown + 1
      local cell = object:GetComponentOfType("UIStageGiftItemview")
      local open = cell._uIUnLockTitle:ActiveSelf()
      readable(open and cell._uItitleText or cell._uItitlelockText, "stage " .. shown .. "'s title")
      assert(readable(cell._limitText, "stage " .. shown .. "'s buys left"):find("^%(%d+/%d+%)$"))
      readable(open and cell._uIUnLockPricelText or cell._uILockPriceText, "stage " .. shown .. "'s price")
      expectStageRewards(cell, shown)
    end
  end
  assert(shown > 0, "the stage gift shows no stage")
end

drive.home()
drive.tap("ShopButton")
drive.waitFor(function() return #shopPage().cells > 0 end, 10)
drive.wait(0.6)
expectHoldingsAsServer("at the start")

-- The super sale: a new player is under the cup gate, so the banner stays hidden.
local sale = Native.engine.SceneObject.Find("ShopPage"):GetComponentOfType("UIShopPagePresenter")._superSaleView
local banner = sale:Owner()
drive.waitFor(function() return Native.Ver2ActivityManager.Instance():GetActivityInfoList(19) ~= nil end, 10)
assert(not banner:ActiveSelf(), "the sale waits for 350 best cups")
-- Past the gate (the client's record of the best cups), the page's next look shows it.
Native.HttpService.Instance().LoginResult.team.max_cup = 400
shopPage():ShowActivities()
drive.waitFor(function() return banner:ActiveSelf() end, 10)
drive.wait(1.2)
assert(sale._saleValue:Text() == "30%", "the sale's share")
-- The sale runs a week: days are shown until its last day, then hours and minutes, and in
-- its last hour minutes and seconds.
local left = sale._endTime:Text()
assert(left:find("%d+d") or left:find("%d+h %d+m") or left:find("%d+m %d+s"),
  "the time left reads in days, hours or, in its last hour, minutes: " .. left)
drive.screenshot("shop_super_sale.png")

-- The lottery: five tickets buy the small card.
reach("LotteryButton")
drive.tap("LotteryButton")
drive.waitFor(function() return pressable("Exchange5") end, 10)
drive.wait(0.6)
local tickets = "UILotteryTicketView/Window/Body/Tickets/Value"
assert(text(tickets) == "5", "the week's tickets: " .. text(tickets))
drive.screenshot("lottery.png")

drive.tap("InfoButton")
drive.waitFor(function() return pressable("InfoClose") end, 5)
drive.wait(0.5)
drive.screenshot("lottery_prizes.png")
drive.tap("InfoClose")

drive.tap("Exchange10")
drive.wait(0.5)
assert(not pressable("TapToOpen"), "five tickets do not buy the big card")
drive.screenshot("lottery_too_few.png")

drive.tap("Exchange5")
drive.waitFor(function() return pressable("TapToOpen") end, 5)
drive.wait(0.4)
drive.screenshot("lottery_card.png")
drive.tap("TapToOpen")
drive.waitFor(function() return not inputBack() end, 10)
drive.wait(1.5)
drive.screenshot("lottery_scratched.png")
drive.waitFor(function() return inputBack() and not pressable("RedeemClose") end, 15)
drive.wait(1)
assert(text(tickets) == "0", "the card took five tickets")
expectHoldingsAsServer("lottery")

-- The tickets are spent: the small card is refused too, and nothing is asked.
drive.tap("Exchange5")
drive.wait(0.4)
assert(not pressable("TapToOpen"), "no tickets, no card")
drive.back()
drive.waitFor(function() return pressable("LotteryButton") end, 5)
assert(HomeData.Coins() == drive.serverState().coin, "coins as the server's")

-- The stage gift opens from its row with its three stages, and closes on the back key.
reach("StageGiftButton")
drive.tap("StageGiftButton")
drive.waitFor(function() return pressable("StageBuy1") end, 10)
drive.wait(0.6)
drive.screenshot("stage_gift.png")
expectStageCells()
local stages = { { productId = "0" }, { productId = "601" }, { productId = "602" } }
local summary = require("Game/Home/Offers/StageGift").Summary({ multiGift = stages })
assert(summary == "3 stages, 1 free: take them in order", "the stages in words: " .. summary)
-- The free first stage is claimed: its goods fly home, the holdings are the server's, and
-- the second stage opens.
drive.tap("StageBuy1")
drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
drive.waitFor(function() return inputBack() and pressable("StageBuy2") end, 10)
drive.wait(0.5)
drive.screenshot("stage_gift_taken.png")
expectHoldingsAsServer("stage gift")
-- The second stage is bought for its coins, and its goods fly home as well.
local coins = HomeData.Coins()
drive.tap("StageBuy2")
drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
drive.waitFor(function() return inputBack() and not pressable("StageBuy2") end, 10)
drive.wait(0.5)
drive.screenshot("stage_gift_second.png")
assert(expectHoldingsAsServer("stage gift, second stage").coin == coins - 100 + 600, "its price and its coins")
-- The third stage sells twice: its first buy leaves it open with one buy left, its second
-- sells the gift out and the cell goes; each brings its coins, fire, hero and perks.
local cell = Native.engine.SceneObject.Find("StageGiftView/Window/Body/Stages"):GetTransform():GetChild(2):Owner()
  :GetComponentOfType("UIStageGiftItemview")
for buysLeft = 1, 0, -1 do
  drive.waitFor(function() return pressable("StageBuy3") end, 5)
  coins = HomeData.Coins()
  drive.tap("StageBuy3")
  drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
  drive.waitFor(function() return inputBack() and pressable("StageBuy3") == (buysLeft > 0) end, 10)
  drive.wait(0.5)
  drive.screenshot(("stage_gift_third_%d_left.png"):format(buysLeft))
  local server = expectHoldingsAsServer("stage gift, third stage, " .. buysLeft .. " left")
  assert(server.coin == coins - 300 + 1500, "the third stage's price and its coins")
  assert(cell._limitText:Text() == ("(%d/2)"):format(buysLeft), "the third stage's buys left")
  assert(cell:Owner():ActiveSelf() == (buysLeft > 0), "the sold-out stage goes")
end
drive.back()
drive.waitFor(function() return pressable("StageGiftButton") end, 5)
-- Sold out, the gift is refused with a tip that says so: nothing is taken, and input and
-- the back key come back.
drive.tap("StageGiftButton")
drive.waitFor(function() return pressable("ConfirmButton") end, 5)
drive.wait(0.3)
drive.screenshot("stage_gift_sold_out.png")
assert(drive.text("Message") == "This deal has no buys left.", "the tip says the gift is sold out: "
  .. tostring(drive.text("Message")))
drive.tap("ConfirmButton")
drive.waitFor(function() return drive.where("TipView") == nil and inputBack() end, 5)
assert(Native.MobileTaskManager.Instance()._popupTaskEnable, "the back key is back")
assert(drive.where("StageGiftView") == nil, "no popup opens")
expectHoldingsAsServer("stage gift, sold out")
print("shop activities: the banner, the lottery and the stage gift matched the server")
