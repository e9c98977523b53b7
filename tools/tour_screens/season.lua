-- luacheck: globals drive Tour
-- The home page's two columns: the season's (the season pass, the win streak, the piggy
-- bank, the rich man, the on-fire video reward and the offers beside them) and the
-- gifts' (the day's login deal, which opens on the first arrival, the skin deal, the
-- card-select deal and the advert ladder), after a won battle has climbed the streak,
-- earned a ticket and dropped its stars into the piggy bank.
Tour.area = "season"
local shot, open, stop = Tour.shot, Tour.open, Tour.stop

-- The gift offers start from a count of best cups that a new account has not reached.
Native.GiftManager.Instance().OpenGiftCup = -1
drive.home({ popup = "LoginGiftView" })
Tour.settle()
shot("login_gift")
Tour.toHome()
shot("columns")

local reachGift = Tour.reachGift

stop("skin_gift", function()
  reachGift("GiftButtonTemplate")
  open("GiftButtonTemplate", "SkinGiftView")
  shot("skin_gift")
end)

stop("card_select_gift", function()
  reachGift("CardSelectGiftButton")
  open("CardSelectGiftButton", "UICardSelecctGiftView")
  shot("card_select_gift")
end)

stop("ad_stage", function()
  reachGift("AdStageButton")
  open("AdStageButton", "UIAdStageReward")
  shot("ad_stage")
  -- A prize's tap tells what it is in the item bubble; a tap anywhere hides it.
  open("Reward", "Catcher")
  shot("ad_stage_item_tip")
  drive.tap("Catcher")
  open("WatchButton", "SuccessBtn")
  shot("advert")
  drive.tap("SuccessBtn")
  shot("ad_stage_claimed", 1.5)
end)

stop("season_pass", function()
  open("SeasonPassButton", function() return drive.pressable("ClaimFree1") end)
  shot("season_pass")
  drive.tap("ClaimFree1")
  shot("season_pass_flight", 0.6)
  Tour.settle(2)
  open("Unlock", function() return drive.pressable("ClaimPay1") end)
  shot("season_pass_premium")
end)

stop("battle", function()
  -- A won battle climbs the streak and earns a rich man ticket.
  for seed = 7, 9 do
    local result = drive.battle({ seed = seed, stay = true })
    Tour.toHome()
    if result.myScore > result.opponentScore then break end
  end
end)

stop("win_streak", function()
  open("WinStreakButton", function() return drive.pressable("Claim") end)
  shot("win_streak", 0.8)
  drive.tap("Claim")
  shot("win_streak_claimed", 2)
end)

-- The piggy bank after the won battle: the stars it dropped in, against its capacity.
stop("piggy_bank", function()
  open("PiggyBankBtn", "PiggyBankPanelView")
  shot("piggy_bank", 0.8)
end)

stop("rich_man", function()
  open("RichManButton", "UIRichManView")
  shot("rich_man", 0.8)
end)

stop("free_fire", function()
  open("FreeFireButton", "OnfireRewardView")
  shot("free_fire")
end)

-- The offers beside the season's buttons show only while the server runs them.
for _, button in ipairs({ "OnfireAdButton", "LocalIceButton", "DoubleGiftButton" }) do
  if drive.pressable(button) then
    stop(button, function()
      open(button)
      shot(button)
    end)
  else
    print("tour: " .. button .. " is not offered now")
  end
end

Tour.finish()
