-- The season pass by taps: the free prize of the first level, the premium track bought
-- with coins and its first prize. After each grant the holdings the client shows equal
-- the server's. A refused claim takes nothing and gives input and the back key back.
-- A picture of each screen.
local json = require("rapidjson")
local HomeData = require("Game/Home/HomeData")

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
