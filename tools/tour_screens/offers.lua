-- luacheck: globals drive Tour
-- The popups of the home page's queue, each pushed as the queue's rules push it and
-- closed by the back key: the offer packs (with the offer the gift manager would hold
-- for those the device runs), the offers their scripts drive, the grand total, the
-- redeem code, the ladder and season popups, the time rank, the friends page, the
-- team's card, the common reward and the new-skin announcement.
Tour.area = "offers"
local shot, stop = Tour.shot, Tour.stop
local Kind = Native.PopupWindowType

local HOUR = 3600000
local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end

drive.home()

-- The returning-user pack's offer and the on-fire deal's (which reads the ice-break
-- activity), as the activity cache holds them when their rules fire.
local activities = Native.ActivityManager.Instance()
activities:UpdateActivityInfo({ activityId = 11, endTime = now() + 2 * HOUR,
  activityInfo = { giftId = 7101, limit = 3, buyCount = 0,
    rewardList = { { id = 1, count = 400 }, { id = 103, count = 2 } } } })
activities:UpdateActivityInfo({ activityId = 8, endTime = now() + 3 * HOUR,
  activityInfo = { giftId = 7102, limit = 2, buyCount = 0,
    rewardList = { { id = 2, count = 1 }, { id = 1, count = 200 } } } })
-- The device's double, select and starter offers, as their starts leave them: running.
local localOffers = Native.UserGiftLocalManager.Instance()
localOffers:SetDoubleGiftState(1)
localOffers:SetDBEndTime(now())
localOffers:SetLcSelectGiftState(1)
localOffers:SetLcSelectEndTime(now())
localOffers:SetLocalIceGiftState(1)
localOffers:SetLCIEndTime(now())

-- The offer packs open on the offer the gift manager holds when their rule fires: for
-- most, an offer as the server makes them (coins, spins and a hero's copies; a hero's
-- copies alone for the hero deal).
local function offerOf(goods)
  return { triggerType = 10002, endTime = now() + 5 * HOUR,
    gift = { id = 7001, limit = 3, buyTimes = 0, price = 200, rewardList = goods } }
end
local PACK = offerOf({ { id = 1, count = 600 }, { id = 4, count = 2 }, { id = 102, count = 2 } })
local HERO_DEAL = offerOf({ { id = 105, count = 5 } })
-- The stage deal as the server makes it: three stages in order, the first free.
local STAGES = drive.post("/GiftBagService/createGift", { giftId = 6 }).gift
-- The ranking gift as the server makes it: its two packs.
local RANKING = drive.post("/GiftBagService/createGift", { giftId = 10 }).gift
-- The season that ended for the player, as the server describes it: its cups and prizes.
local SEASON_ENDED = { activityId = 2, activityInfo = { id = "S3", title = "Season 3", maxCrown = 460,
  recoverCup = 400, joinCrown = 4, rewardList = { { level = 1, id = 1, count = 800, rewardBottom = 0 },
    { level = 1, id = 4, count = 2, rewardBottom = 0 } } } }
-- The tear-card offer a lost battle's rule makes: copies of the hero that won.
local TEAR = { triggerType = 10004, endTime = now() + 2 * HOUR,
  gift = { id = 7401, limit = 1, buyTimes = 0, price = 300, rewardList = { { id = 104, count = 4 } } } }

local gifts = Native.GiftManager.Instance()
local function withOffer(offer, push)
  local own = gifts.luaGiftManager
  gifts.luaGiftManager = { GetGiftData = function() return offer end }
  local ok, why = pcall(push)
  gifts.luaGiftManager = own
  if not ok then error(why, 0) end
end

-- Popup kind, the root object it opens, and the gift manager's offer it shows (if any).
local POPUPS = {
  { "CoinGift", "CoinGiftView", PACK }, { "BackGift", "BackGiftView" }, { "IceBreakGift", "IceBreakView", PACK },
  { "LoginGift", "LoginGiftView", PACK }, { "OnfireGift", "OnfireGiftView", PACK },
  { "StageGift", "StageGiftView", STAGES }, { "CardSelectGift", "UISelectGiftView", HERO_DEAL },
  { "SkinView", "SkinGiftView", PACK }, { "LocalIce", "UILocalIceGift" }, { "PerksGiftView", "PerksGiftView" },
  { "BigRView", "UIBigRGift", PACK }, { "AdStageReward", "UIAdStageReward" },
  { "LotteryTicket", "UILotteryTicketView" }, { "SeasonEnd", "Season", nil, SEASON_ENDED },
  { "HighLadder", "HighLadderView" },
  { "WinStreak", "UIVictoryPresenter" }, { "RichMan", "UIRichManView" }, { "RewardView", "OnfireRewardView" },
  { "TimeRank", "TimeRankPanelView" }, { "PapaLadder", "UIPapaLadderView" }, { "FriendView", "FriendPagePresenter" },
  { "TearView", "TearCardGiftView", TEAR }, { "DoubleView", "DoubleGiftView" },
  { "RankGiftView", "RankGiftView", RANKING },
  { "LocalSelect", "UILocalSelectGiftView" }, { "GrandTotalDefualt", "UIGrandTotalView" },
  { "GrandTotal", "UIThankGrandTotalView" }, { "RedeemCode", "UIRedeemCode" }, { "SuperSale", "UISuperSaleView" },
}

for _, popup in ipairs(POPUPS) do
  local kind, root, offer, record = popup[1], popup[2], popup[3], popup[4]
  stop(kind, function()
    local function push()
      -- A record a script found for its popup waits with that script, as the server's would.
      if record then require("Game/Season/SeasonEnd").pending = record end
      Native.SignalBus.OnPushWindow(Kind[kind], true, nil)
      Tour.waitFor(function() return Tour.find(root) ~= nil end, 8)
      Tour.settle(0.8)
    end
    if offer then withOffer(offer, push) else push() end
    shot(kind)
  end)
end

-- The common reward popup over a reward the login left waiting, as the server lists
-- one: coins and perks.
stop("CommonReward", function()
  Native.HttpService.Instance().InitInfo.commonRewardList = { { rid = "tour", title = "", claimType = 1, status = 0,
    rewardList = { { id = 1, count = 250 }, { id = 203, count = 2 } } } }
  Native.SignalBus.OnPushWindow(Kind.CommonReward, true, nil)
  Tour.waitFor(function() return Tour.pressable("Collect") end, 8)
  Tour.settle(0.8)
  shot("CommonReward")
  -- Closed by the back key: its Collect would ask the server for a reward it never kept.
  drive.back()
  Tour.waitFor(function() return Tour.find("CommonRewardView") == nil end, 5)
end)

-- The new-skin announcement, as a granted skin raises it: the royal duck.
local ROYAL_DUCK = 110101
stop("NewSkinUnlock", function()
  Native.SignalBus.OnSkinUnlock(ROYAL_DUCK)
  Tour.waitFor(function() return Tour.pressable("CloseButton") and Tour.find("NewSkinUnlockView") ~= nil end, 8)
  Tour.settle(0.8)
  shot("NewSkinUnlock")
end)

Tour.finish()
