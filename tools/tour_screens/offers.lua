-- luacheck: globals drive Tour
-- The popups of the home page's queue, each pushed as the queue's rules push it and
-- closed by the back key: the offer packs (with the offer the gift manager would hold
-- for those the device runs), the offers their scripts drive, the grand total, the
-- redeem code, the ladder and season popups, the time rank, the friends page and the
-- team's card.
Tour.area = "offers"
local shot, stop = Tour.shot, Tour.stop
local Kind = Native.PopupWindowType

local HOUR = 3600000
local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end

drive.home()

-- The coin pack's and the returning-user pack's offers, as the gift manager and the
-- activity cache hold them when their rules fire.
local coinOffer = { triggerType = 10002, endTime = now() + 5 * HOUR,
  gift = { id = 7001, limit = 3, buyTimes = 0, rewardList = { { id = 1, count = 600 } } } }
-- The tear-card offer a lost battle's rule makes: copies of the hero that won.
local tearOffer = { triggerType = 10004, endTime = now() + 2 * HOUR,
  gift = { id = 7401, limit = 1, buyTimes = 0, price = 300, rewardList = { { id = 104, count = 4 } } } }
local offer = coinOffer
Native.GiftManager.Instance().luaGiftManager = { GetGiftData = function() return offer end }
-- The device's double and select offers, as their starts leave them: running.
local localOffers = Native.UserGiftLocalManager.Instance()
localOffers:SetDoubleGiftState(1)
localOffers:SetDBEndTime(now())
localOffers:SetLcSelectGiftState(1)
localOffers:SetLcSelectEndTime(now())
Native.ActivityManager.Instance():UpdateActivityInfo({ activityId = 11, endTime = now() + 2 * HOUR,
  activityInfo = { giftId = 7101, limit = 3, buyCount = 0,
    rewardList = { { id = 1, count = 400 }, { id = 103, count = 2 } } } })

-- Popup kind, the root object it opens.
local POPUPS = {
  { "CoinGift", "CoinGiftView" }, { "BackGift", "BackGiftView" }, { "IceBreakGift", "IceBreakView" },
  { "LoginGift", "LoginGiftView" }, { "OnfireGift", "OnfireGiftView" }, { "StageGift", "StageGiftView" },
  { "CardSelectGift", "UISelectGiftView" }, { "SkinView", "SkinGiftView" }, { "LocalIce", "UILocalIceGift" },
  { "PerksGiftView", "PerksGiftView" }, { "BigRView", "UIBigRGift" }, { "AdStageReward", "UIAdStageReward" },
  { "LotteryTicket", "UILotteryTicketView" }, { "SeasonEnd", "Season" }, { "HighLadder", "HighLadderView" },
  { "WinStreak", "UIVictoryPresenter" }, { "RichMan", "UIRichManView" }, { "RewardView", "OnfireRewardView" },
  { "TimeRank", "TimeRankPanelView" }, { "PapaLadder", "UIPapaLadderView" }, { "FriendView", "FriendPagePresenter" },
  { "TearView", "TearCardGiftView", tearOffer }, { "DoubleView", "DoubleGiftView" }, { "RankGiftView", "RankGiftView" },
  { "LocalSelect", "UILocalSelectGiftView" }, { "GrandTotalDefualt", "UIGrandTotalView" },
  { "GrandTotal", "UIThankGrandTotalView" }, { "RedeemCode", "UIRedeemCode" },
}

for _, popup in ipairs(POPUPS) do
  local kind, root = popup[1], popup[2]
  stop(kind, function()
    offer = popup[3] or coinOffer
    Native.SignalBus.OnPushWindow(Kind[kind], true, nil)
    Tour.waitFor(function() return Tour.find(root) ~= nil end, 8)
    Tour.settle(0.8)
    shot(kind)
  end)
end

Tour.finish()
