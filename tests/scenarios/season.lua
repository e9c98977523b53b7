-- The season by taps: the season pass's free prize of the first level, the premium track
-- bought with coins and its first prize; then a won robot battle climbs the week's win
-- streak, whose prize is claimed, and earns a rich man ticket, which is claimed on a
-- clock moved past the hunt's end (a claim before it is refused). After each grant the
-- holdings the client shows equal the server's. A refused claim takes nothing and gives
-- input and the back key back. A watched advert's on-fire reward flies its coins home.
-- A picture of each screen.
local json = require("rapidjson")
local HomeData = require("Game/Home/HomeData")

local WIN_SEED = 7

local pressable, inputBack = drive.pressable, drive.inputBack
local expectHoldingsAsServer = drive.expectHoldingsAsServer

--- Waits until a grant has flown and input is back.
local function landed()
  drive.wait(Native.RewardDistribution.kFlySeconds + 0.5)
  drive.waitFor(inputBack, 10)
end

--- The back key closes the popup `name` (its root object).
local function backKeyCloses(name)
  drive.back()
  drive.waitFor(function() return Native.engine.SceneObject.Find(name) == nil end, 5)
end

--- A countdown as an English player reads it: no Chinese units (their UTF-8 lead bytes
--- are 0xE4 to 0xE9) and no unit glued to a clock time.
local function readsInEnglish(label, what)
  local text = label:Text()
  assert(text:find("%d") and not text:find("[\228-\233]"), what .. " reads \"" .. text .. "\"")
  assert(not text:find("%d:%d%ds"), what .. " glues seconds to a clock time: " .. text)
  return text
end

drive.home()
drive.expectMissingBattleArt()
drive.wait(1)
drive.screenshot("season_home.png")
expectHoldingsAsServer("at the start")

-- The season pass: level 1's free prize, then the premium track and its first prize.
drive.tap("SeasonPassButton")
drive.waitFor(function() return pressable("ClaimFree1") end, 10)
drive.wait(0.5)
drive.screenshot("season_pass.png")
local coins = HomeData.Coins()
drive.tap("ClaimFree1")
landed()
assert(HomeData.Coins() == coins + 100, "level 1's free prize: 100 coins")
assert(not pressable("ClaimFree1"), "a claimed prize is claimed once")
expectHoldingsAsServer("season pass, free prize")

drive.tap("Unlock")
drive.waitFor(function() return pressable("ClaimPay2") or pressable("ClaimPay1") end, 10)
assert(HomeData.Coins() == coins + 100 - 500, "the premium track costs 500 coins")
expectHoldingsAsServer("season pass, premium unlocked")
drive.tap("ClaimPay1")
landed()
drive.screenshot("season_pass_premium.png")

-- A claim the server refuses (level 5 is not reached): nothing changes, input comes back.
local pass = Native.engine.SceneObject.Find("SeasonPassView"):GetComponentOfType("LUAPopupWindow"):ScriptTable()
local before = HomeData.Coins()
pass:Claim(5, false)
drive.waitFor(inputBack, 10)
drive.wait(0.5)
assert(HomeData.Coins() == before, "a refused claim grants nothing")
drive.screenshot("season_pass_refused.png")
drive.tap("ConfirmButton")
drive.waitFor(function() return drive.where("ConfirmButton") == nil and inputBack() end, 5)
expectHoldingsAsServer("season pass, refused claim")
backKeyCloses("SeasonPassView")

-- A won battle, opened from the home page the season pass left: the streak's first
-- step, and a rich man ticket. Battles until one is won; a lost one counts on the
-- streak's lost battles.
local won, lost = false, 0
for seed = WIN_SEED, WIN_SEED + 2 do
  drive.openBattle({ seed = seed })
  local result = drive.finishBattle({ seed = seed })
  won = result.myScore > result.opponentScore
  if won then break end
  lost = lost + 1
end
assert(won, "one of the battles is won")
expectHoldingsAsServer("after the battles")

drive.tap("WinStreakButton")
drive.waitFor(function() return pressable("Claim") end, 10)
drive.wait(0.8)
drive.screenshot("win_streak.png")
local streak = Native.engine.SceneObject.Find("UIVictoryPresenter"):GetComponentOfType("UIWinStreakView")
assert(readsInEnglish(streak._winStreakTimeText, "the streak's time left"):find("%d+:%d+:%d+"),
  "the streak's time left reads hours, minutes and seconds")
local info = streak._uIWinStreakactive.activityInfo
assert(info.winCount == 1 and info.failCount == lost, "the streak counts the battles as the server did")
coins = HomeData.Coins()
drive.tap("Claim")
landed()
assert(HomeData.Coins() == coins + 100, "the streak's first step: 100 coins")
expectHoldingsAsServer("win streak")
-- A streak its losses locked: the unlock goes with its answer, so that a second press
-- cannot ask the server to unlock a streak that runs again (it refuses that, and logs).
local unlocks = 0
Native.patch(Native.HttpService, "RequestCleanWinStreak", function(_, granted)
  unlocks = unlocks + 1
  granted()
end)
streak._uIWinStreakactive.activityInfo.winsType = 1
streak:UpdataBtnState()
assert(pressable("Unlock"), "a locked streak offers its unlock")
drive.tap("Unlock")
drive.wait(0.3)
if pressable("Unlock") then drive.tap("Unlock") end
Native.patch(Native.HttpService, "RequestCleanWinStreak", nil)
assert(unlocks == 1 and not pressable("Unlock"), ("one unlock, %d asked; the button goes"):format(unlocks))
-- The back key ends the popup as its close button does, and leaves its script's state alone.
backKeyCloses("UIVictoryPresenter")
drive.wait(0.5)

drive.waitFor(function() return pressable("RichManButton") end, 10)
drive.tap("RichManButton")
drive.waitFor(function() return drive.where("Claim") ~= nil end, 10)
drive.wait(0.8)
-- While the hunt runs the won battle earned a ticket; on its last day, none.
local entry = drive.post("/ActivityV2Service/findActivityList").items[1]
local tickets = json.decode(entry.data).claim
local popup = Native.engine.SceneObject.Find("UIRichManView"):GetComponentOfType("UIRichManView")
assert(popup.TicketCount == tickets, ("the popup shows the server's %d tickets"):format(tickets))
if entry.endTime > Native.LurvikTools.Instance():GetTimeStamp(false) then
  readsInEnglish(popup._endTime, "the hunt's time left")
end
assert(tickets == 1 or entry.endTime < Native.LurvikTools.Instance():GetTimeStamp(false), "a won battle, a ticket")
drive.screenshot("rich_man.png")
-- A claim while the hunt runs (the claim button's step, which the button holds back till
-- the end) is refused: it takes nothing, and input and the back key come back.
assert(not popup._chechBtn.interactable, "no claim while the hunt runs")
drive.expectError("Error:4112")
drive.expectError("4112")
local held = HomeData.Coins()
popup:AddFlyTicketImage()
drive.waitFor(function() return popup._chechBtn.interactable and inputBack() end, 10)
drive.wait(0.5)
assert(HomeData.Coins() == held, "a refused claim grants nothing")
expectHoldingsAsServer("rich man, refused claim")
backKeyCloses("UIRichManView")

-- The hunt's end, on the clock moved past it: the button says the prize waits, and the
-- popup's claim is taken by taps. The ticket flies, the prize is listed, then it flies
-- home and the popup closes; the hunt is claimed once.
-- The server's return breaks the chat link, which comes back by itself.
drive.allowErrors("WebSocket OnError!")
drive.allowErrors("WebSocket OnClosed!")
drive.shiftClock(entry.endTime - Native.LurvikTools.Instance():GetTimeStamp(false) + 3600000)
drive.waitFor(function() return pressable("RichManButton") end, 10)
drive.tap("RichManButton")
drive.waitFor(function() return pressable("Claim") end, 10)
drive.wait(0.8)
popup = Native.engine.SceneObject.Find("UIRichManView"):GetComponentOfType("UIRichManView")
assert(popup._endTime:Text() == "The hunt is over: claim your prize!", "the hunt is over: " .. popup._endTime:Text())
drive.screenshot("rich_man_claim.png")
coins = HomeData.Coins()
drive.tap("Claim")
-- The prize the server granted for one ticket, in place of the prizes on offer.
drive.waitFor(function() return popup.content:ChildCount() == 1 end, 10)
drive.wait(0.5)
drive.screenshot("rich_man_prize.png")
drive.waitFor(function() return Native.engine.SceneObject.Find("UIRichManView") == nil end, 10)
landed()
assert(HomeData.Coins() == coins + 200, "one ticket's prize: 200 coins")
expectHoldingsAsServer("rich man, claimed")
entry = drive.post("/ActivityV2Service/findActivityList").items[1]
assert(json.decode(entry.data).status == 1, "the hunt is claimed")

-- The on-fire video reward opens from its button: a watched advert's coins fly home, and
-- the popup closes on the back key.
drive.tap("FreeFireButton")
drive.waitFor(function() return Native.engine.SceneObject.Find("OnfireRewardView") ~= nil and pressable("Watch") end, 5)
drive.wait(0.8)
local watches = Native.HomeUITools.Find(Native.engine.SceneObject.Find("OnfireRewardView"), "Window/Body/Time")
assert(watches:GetComponentOfType("UiText"):Text():match("^%d+ videos? left today$"), "the watches left, in words")
drive.tap("Watch")
drive.waitFor(function() return drive.where("SuccessBtn") ~= nil end, 5)
coins = HomeData.Coins()
drive.tap("SuccessBtn")
landed()
assert(HomeData.Coins() == drive.serverState().coin and HomeData.Coins() > coins, "the reward's coins")
expectHoldingsAsServer("on-fire advert")
backKeyCloses("OnfireRewardView")
