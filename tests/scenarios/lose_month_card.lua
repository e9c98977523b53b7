-- luacheck: globals drive (the scenario plays the battle through the driver)
-- The month card bought on the lose screen, by taps: the server grants the card with
-- today's prize, the goods fly up from the offer, and the protection card that came
-- with them is spent on the lost battle: the card-return panel shows, and the offer
-- closes. The coins and the month card the client shows equal the server's. Run again
-- on the same data folder (the client and the server restarted), the spent card stays
-- spent though the server still holds it for the day: no widget at home, no card button
-- on the next lose screen.
-- luacheck: read globals DataPath
local HomeData = require("Game/Home/HomeData")
local MonthCard = require("Game/Home/Shop/MonthCard")

local SEED = 20261231
local FLY_SECONDS, REPAIR_SECONDS = 2, 2.5
local http = Native.HttpService.Instance()
local function shown(name)
  local object = Native.engine.SceneObject.Find(name)
  return object ~= nil and object:ActiveInHierarchy()
end

-- The first run leaves this note; a run that finds it is the restarted one.
local SPENT_NOTE = DataPath .. "/protection-card-spent.txt"

local function loseBattle()
  drive.openBattle({ seed = SEED })
  Native.SignalBus.OnSurrender()
end

drive.home()
drive.expectMissingBattleArt()

if Native.LuaFile.IsExist(SPENT_NOTE) then
  local held = drive.post("/UserService/loginSync").initInfo.protectionCard
  assert(held.count == 1, "the server keeps the card for its day")
  assert(HomeData.initInfo.protectionCard.count == 0 and not http:GetProtectCardType(), "the restart keeps it spent")
  drive.tap("HomeButton")
  drive.wait(0.5)
  assert(not shown("ProtectCard"), "no protection-card widget at home")
  loseBattle()
  drive.waitFor(function() return drive.pressable("Ok") end, 30)
  drive.wait(2.6) -- the panel's parts, then the offer, come in
  assert(not drive.pressable("ProtectButton"), "the spent card is not offered again")
  assert(not shown("BuyMonthCard"), "nor is the month card, which still runs")
  drive.screenshot("lose_after_restart.png")
  print("lose screen month card: the spent card stays spent after a restart")
  return
end

loseBattle()
drive.waitFor(function() return drive.pressable("BuyMonthCardButton") end, 30)
drive.tap("BuyMonthCardButton")
drive.wait(0.6)
drive.screenshot("lose_month_card_fly.png")
assert(not shown("BuyMonthCard"), "the offer's panel goes once bought")
drive.wait(FLY_SECONDS)
assert(shown("CardReBack") and http.BattleUseProtectCard, "the protection card that came with it is spent")
drive.wait(REPAIR_SECONDS)
assert(not shown("MonthCard"), "the offer closes")
assert(http.InitInfo.protectionCard.count == 0, "the card is spent for this battle")

local sync = drive.post("/UserService/loginSync").initInfo
assert(MonthCard.Running() and MonthCard.Record().expireTime == sync.monthlyCard.expireTime, "the month card runs")
assert(MonthCard.Record().receiveStatus == 1 and sync.monthlyCard.receiveStatus == 1, "today's prize is taken")
drive.expectHoldingsAsServer("after the month card")
assert(HomeData.Coins() == 1000 - 800 + 100, "the card's price, and its first prize")
drive.tap("Ok")
drive.waitFor(function() return drive.pressable("PlayButton") end, 30)
Native.LuaFile.WriteContent(SPENT_NOTE, "spent")
print("lose screen month card: bought, flown and its protection card spent")
