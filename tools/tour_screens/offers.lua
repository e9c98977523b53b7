-- luacheck: globals drive Tour
-- The popups of the home page's queue, each pushed as the queue's rules push it and
-- closed by the back key: the offer packs (with the offer the gift manager would hold
-- for those the device runs), the ladder and season popups, the time rank, the friends
-- page and the team's card.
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
Native.GiftManager.Instance().luaGiftManager = { GetGiftData = function() return coinOffer end }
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
}

for _, popup in ipairs(POPUPS) do
  local kind, root = popup[1], popup[2]
  stop(kind, function()
    Native.SignalBus.OnPushWindow(Kind[kind], true, nil)
    Tour.waitFor(function() return Tour.find(root) ~= nil end, 8)
    Tour.settle(0.8)
    shot(kind)
  end)
end

Tour.finish()
