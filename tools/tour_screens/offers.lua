-- luacheck: globals drive Tour
-- The popups of the home page's queue, each pushed as the game pushes it and closed by
-- the back key: the offer packs, each on the offer the server made when the client's
-- gift manager asked for it (or on the activity the client fetched), the offers the
-- device runs, the grand total, the redeem code, the ladder popups, the time rank, the
-- friends page, the team's card and the new-skin announcement.
Tour.area = "offers"
local shot, stop = Tour.shot, Tour.stop
local Kind = Native.PopupWindowType
local LuaGiftManager = require("Game/Common/LuaGiftManager")
local Purchase = require("Game/Home/Purchase")

local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end

drive.home()

-- The on-fire deal runs for a player who holds fire: the shop's spins pack brings some,
-- bought as the shop buys it. The next home page fetches the activity list, and the
-- deal's popup reads its record from the cache the list fills.
local SHOP, SPINS_PACK = 2, 3
local bought = false
Purchase.Buy(SHOP, SPINS_PACK, function() bought = true end)
Tour.waitFor(function() return bought end, 10)
Tour.settle()
drive.homeAgain()
Tour.waitFor(function() return Native.ActivityManager.Instance():GetActivityInfoResult(8) ~= nil end, 10)

-- The device's double, select and starter offers, as their starts leave them: running.
local localOffers = Native.UserGiftLocalManager.Instance()
localOffers:SetDoubleGiftState(1)
localOffers:SetDBEndTime(now())
localOffers:SetLcSelectGiftState(1)
localOffers:SetLcSelectEndTime(now())
localOffers:SetLocalIceGiftState(1)
localOffers:SetLCIEndTime(now())

-- The server's offer of a gift rule, asked for by the gift manager as a rule that
-- fired asks for it (past the cup gate, which a new account has not reached).
local manager = Native.GiftManager.Instance()
local function serverOffer(rule)
  local gate = manager.OpenGiftCup
  manager.OpenGiftCup = -1
  manager.checkData = nil
  manager:GetTriggerGift(rule)
  local ok, why = pcall(Tour.waitFor, function() return manager.checkData ~= nil end, 10)
  manager.OpenGiftCup = gate
  if not ok then error(("the server made no offer of rule %d: %s"):format(rule, tostring(why)), 0) end
  local offer = manager.checkData
  manager.checkData = nil -- the home page's opening of it is this stop's
  return offer
end

-- Popup kind, the root object it opens, and the gift rule whose offer it shows (if any):
-- the coin deal, the first deal, the day's login deal, the stage gift, the hero deal,
-- the skin deal, the big deal, the tear-card offer of a lost battle and the ranking gift.
local POPUPS = {
  { "CoinGift", "CoinGiftView", 11 }, { "IceBreakGift", "IceBreakView", 9 },
  { "LoginGift", "LoginGiftView", 4 }, { "OnfireGift", "OnfireGiftView" }, { "StageGift", "StageGiftView", 6 },
  { "CardSelectGift", "UISelectGiftView", 3 }, { "SkinView", "SkinGiftView", 1 },
  { "LocalIce", "UILocalIceGift" }, { "PerksGiftView", "PerksGiftView" }, { "BigRView", "UIBigRGift", 5 },
  { "AdStageReward", "UIAdStageReward" }, { "LotteryTicket", "UILotteryTicketView" },
  { "HighLadder", "HighLadderView" },
  { "WinStreak", "UIVictoryPresenter" }, { "RichMan", "UIRichManView" }, { "RewardView", "OnfireRewardView" },
  { "TimeRank", "TimeRankPanelView" }, { "PapaLadder", "UIPapaLadderView" }, { "FriendView", "FriendPagePresenter" },
  { "TearView", "TearCardGiftView", 7 }, { "DoubleView", "DoubleGiftView" },
  { "RankGiftView", "RankGiftView", 10 },
  { "LocalSelect", "UILocalSelectGiftView" }, { "GrandTotalDefualt", "UIGrandTotalView" },
  { "GrandTotal", "UIThankGrandTotalView" }, { "RedeemCode", "UIRedeemCode" }, { "SuperSale", "UISuperSaleView" },
}

local gifts = LuaGiftManager.GetInstance()
for _, popup in ipairs(POPUPS) do
  local kind, root, rule = popup[1], popup[2], popup[3]
  stop(kind, function()
    if rule then
      -- Opened as the game opens a server offer: queued with its record.
      local offer = serverOffer(rule)
      assert(LuaGiftManager.PopupOf(offer) == Kind[kind], ("rule %d's offer opens no %s"):format(rule, kind))
      assert(gifts:Open(offer, true), ("rule %d's offer is over"):format(rule))
    else
      Native.SignalBus.OnPushWindow(Kind[kind], true, nil)
    end
    Tour.waitFor(function() return Tour.find(root) ~= nil end, 8)
    Tour.settle(0.8)
    shot(kind)
  end)
end

-- The new-skin announcement, as a granted skin raises it: the royal duck.
local ROYAL_DUCK = 110101
stop("NewSkinUnlock", function()
  Native.SignalBus.OnSkinUnlock(ROYAL_DUCK)
  Tour.waitFor(function() return Tour.pressable("CloseButton") and Tour.find("NewSkinUnlockView") ~= nil end, 8)
  Tour.settle(0.8)
  shot("NewSkinUnlock")
end)

Tour.finish()
