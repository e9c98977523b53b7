-- The season by taps: the season pass's free prize, its premium track bought with
-- coins and its premium prize; the win streak climbed by a won robot battle and its
-- prize claimed; the rich man's tickets from that battle; the on-fire video reward and
-- a free hero for watched adverts. After each grant the holdings the client shows equal
-- the server's. A refused claim takes nothing and gives input and the back key back.
-- A picture of each screen.
local json = require("rapidjson")
local HomeData = require("Game/Home/HomeData")

local WIN_SEED = 7

local function pressable(name)
  for _, button in ipairs(drive.buttons()) do
    if button == name then return true end
  end
  return false
end
local function inputBack() return Native.engine.EventSystem.PointerInputEnabled() end
local function held(id)
  for _, item in ipairs(HomeData.initInfo and HomeData.initInfo.item or {}) do
    if item.id == id then return item.count end
  end
  return 0
end

local function post(path, body)
  local answer
  Native.LibHttpUtil.Create():Post(Native.Defines.HttpVal.Uri .. path, json.encode(body or {}), nil,
    function(text)
      local data = json.decode(text)
      answer = data.data or data
    end, function() error("the server did not answer " .. path) end, Native.PostRetryType.TipRetry)
  drive.waitFor(function() return answer ~= nil end, 10)
  return answer
end

--- Every holding the client shows equals the server's: coins, cards, perks, spins, fire.
local function expectHoldingsAsServer(step)
  local info, sync = post("/UserService/getUserBasicInfo"), post("/UserService/loginSync")
  assert(HomeData.Coins() == info.team.coin, ("%s: coins %d, server %d"):format(step, HomeData.Coins(), info.team.coin))
  for _, card in ipairs(sync.initInfo.card) do
    local mine = HomeData.OwnedCards()[card.id]
    assert(mine and mine.count == card.count, ("%s: card %d"):format(step, card.id))
  end
  for _, item in ipairs(sync.initInfo.item) do
    assert(held(item.id) == item.count, ("%s: perk %d holds %d, server %d"):format(step, item.id, held(item.id),
      item.count))
  end
  local http = Native.HttpService.Instance()
  for _, spin in ipairs(sync.initInfo.spins) do
    assert(http:SpinCount(spin.id) == spin.count, ("%s: spins of wheel %d"):format(step, spin.id))
  end
  assert(http.InitInfo.fireCount == sync.initInfo.fireCount, step .. ": fire")
end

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

-- A won battle: the streak's first step, and a rich man ticket.
-- Battles until one is won; a lost one counts on the streak's lost battles.
local won, lost = false, 0
for seed = WIN_SEED, WIN_SEED + 2 do
  drive.openBattle({ seed = seed })
  local result = drive.finishBattle({ seed = seed })
  won = result.myScore > result.opponentScore
  if won then break end
  lost = lost + 1
end
assert(won, "one of the battles is won")
drive.tap("WinStreakButton")
drive.waitFor(function() return pressable("Claim") end, 10)
drive.wait(0.8)
drive.screenshot("win_streak.png")
local streak = Native.engine.SceneObject.Find("UIVictoryPresenter"):GetComponentOfType("UIWinStreakView")
local info = streak._uIWinStreakactive.activityInfo
assert(info.winCount == 1 and info.failCount == lost, "the streak counts the battles as the server did")
coins = HomeData.Coins()
drive.tap("Claim")
landed()
assert(HomeData.Coins() == coins + 100, "the streak's first step: 100 coins")
expectHoldingsAsServer("win streak")
backKeyCloses("UIVictoryPresenter")

drive.waitFor(function() return pressable("RichManButton") end, 10)
drive.tap("RichManButton")
drive.waitFor(function() return drive.where("Claim") ~= nil end, 10)
drive.wait(0.8)
-- While the hunt runs the won battle earned a ticket; on its last day, none.
local entry = post("/ActivityV2Service/findActivity", { aid = 17 })
local tickets = json.decode(entry.data).claim
local popup = Native.engine.SceneObject.Find("UIRichManView"):GetComponentOfType("UIRichManView")
assert(popup.TicketCount == tickets, ("the popup shows the server's %d tickets"):format(tickets))
assert(tickets == 1 or entry.endTime < Native.LurvikTools.Instance():GetTimeStamp(false), "a won battle, a ticket")
drive.screenshot("rich_man.png")
backKeyCloses("UIRichManView")

-- The on-fire video reward: a watched advert brings fire and coins.
drive.tap("FreeFireButton")
drive.waitFor(function() return pressable("Watch") end, 10)
drive.wait(0.5)
drive.screenshot("onfire_video.png")
coins = HomeData.Coins()
drive.tap("Watch")
drive.waitFor(function() return drive.where("SuccessBtn") ~= nil end, 5)
drive.tap("SuccessBtn")
landed()
assert(HomeData.Coins() == coins + 50, "a watched video: 50 coins and a fire")
expectHoldingsAsServer("on-fire video")
backKeyCloses("OnfireRewardView")

-- A free hero on the card page for a watched advert.
drive.tap("HeroButton")
drive.waitFor(function() return pressable("FreeCardButton") end, 10)
drive.tap("FreeCardButton")
drive.waitFor(function() return pressable("Watch1") end, 10)
drive.tap("Offer2")
drive.waitFor(function() return pressable("Watch2") end, 5)
drive.screenshot("free_card.png")
drive.tap("Watch2")
drive.waitFor(function() return drive.where("SuccessBtn") ~= nil end, 5)
drive.tap("SuccessBtn")
landed()
expectHoldingsAsServer("free hero")
