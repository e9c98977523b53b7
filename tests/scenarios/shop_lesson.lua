-- The shop's lesson, by following the highlight and the hand alone. Past the cup road's
-- first reward, the first time the shop tab opens while its free gift (a spin in it)
-- waits: the offers scroll to the gift, the gift is shown (a touch anywhere goes on),
-- and the hand takes it. Input and the back key come back, the holdings are the
-- server's, and the shop opened again starts no lesson.
local tutorial = Native.TutorialManager.Instance()
local Track, Step = Native.TutorialTrack, Native.TutorialType
local backKey = Native.MobileTaskManager.Instance()

local function shopPage()
  return Native.MainPageController.Instance().ShopPagePresenter:ScriptTable()
end

local function showHomeAgain()
  Native.ConfigResourceLoader.Instance():LoadScene("MainPage", "MainPage")
  drive.wait(1)
  drive.waitFor(function()
    local c = Native.MainPageController.Instance()
    return c ~= nil and c:IsInitFinish() and drive.inputBack()
  end, 30)
end

-- The lessons of the home page itself are over; the shop's is left as a new player has it.
tutorial.enabled = true
tutorial:SaveTutorialProgress(Track.Ladder, Step.LadderRewardDoneRoleTip)
tutorial:SaveTutorialProgress(Track.SeasonPass, Step.SeasonPassBuyBtnTip)
tutorial:SaveTutorialProgress(Track.Sticker, Step.StickerDragMove1)
drive.reachHome()

-- The first run's settlement brings the cup road's first reward: the home page shown
-- again hears the lessons.
Native.HttpService.Instance().LoginResult.team.max_cup = drive.post("/MatchService/matchTrainSettle").maxCup
showHomeAgain()
drive.waitFor(function() return #shopPage().cells == 6 end, 10)
assert(Native.RedPointManage.Instance().HasFreeSpin, "the free gift waits: the shop offers a free spin")

drive.tap("ShopButton")
drive.waitFor(function() return drive.pressable("ClickBtn") end, 10)
assert(tutorial.IsTutorialing and not backKey._popupTaskEnable, "the lesson holds the page and the back key")
assert(tutorial:IsTutorialDone(Track.Shop, Step.ShopScrollTo), "the offers scrolled to the gift")
drive.wait(0.5)
drive.screenshot("lesson_shop_gift.png")
drive.tap("ClickBtn")

drive.followHand("lesson_shop_take.png")
drive.waitFor(function() return tutorial:GetProgress(Track.Shop) == 3 end, 10)
drive.waitFor(function() return not tutorial.IsShowing and drive.inputBack() end, 10)
assert(not tutorial.IsTutorialing and backKey._popupTaskEnable, "the lesson is over and the page free")
assert(shopPage():Cell(5).PurchasedImg:ActiveSelf(), "the gift is taken")
assert(not Native.RedPointManage.Instance().HasFreeSpin, "no free spin waits any more")
drive.expectHoldingsAsServer("after the shop's lesson")
drive.wait(0.5)
drive.screenshot("lesson_shop_done.png")

-- The shop opened again starts no lesson.
drive.tap("HomeButton")
drive.wait(1)
drive.tap("ShopButton")
drive.wait(1.5)
assert(not tutorial.IsShowing and drive.inputBack(), "no lesson once the shop's is done")
