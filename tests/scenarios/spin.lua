-- The spin popup by taps: spins from the shop are turned on the normal wheel; a super
-- spin bought in the popup with none held shows the super wheel while Normal stays
-- pressable, and a normal turn taken then runs on the normal wheel and ends; the super
-- spin is turned on the super wheel; the last normal spin opens the watch-ad spin (an
-- advert watched, its spin claimed and turned). After each turn the prize has reached
-- the client and its holdings equal the server's. A turn the server refuses stops the
-- wheel and gives the spin, the mask, input and the back key back.
local HomeData = require("Game/Home/HomeData")

local inputBack, expectHoldingsAsServer, serverState = drive.inputBack, drive.expectHoldingsAsServer, drive.serverState
local pressable = drive.pressable
local function spins(kind) return Native.HttpService.Instance():SpinCount(kind) end
local NORMAL, SUPER = Native.SpinType.NormalSpin, Native.SpinType.SuperSpin

local function popup()
  local object = Native.engine.SceneObject.Find("UISpinView")
  return object and object:GetComponentOfType("UISpinView")
end


--- The settings menu's spin row; the menu stays open behind the popup.
local function openPopup()
  if not pressable("SpinButton") then drive.tap("SettingButton") end
  drive.waitFor(function() return pressable("SpinButton") end, 5)
  drive.wait(0.3)
  drive.tap("SpinButton")
  drive.waitFor(function() return popup() ~= nil and drive.where("CloseButton") ~= nil end, 5)
  drive.wait(1.2)
end

--- Taps a turn button and waits for the turn, its prize and the refresh to end.
local function turn(button, shot)
  drive.tap(button)
  drive.wait(0.6)
  assert(not popup().FinishRotSpin, button .. " starts a turn")
  if shot then drive.screenshot(shot) end
  drive.waitFor(function() return popup().FinishRotSpin and inputBack() end, 15)
  drive.wait(2.5)
end

-- The free gift's spin and three from the shop's bundle: the shop has no free spin left.
drive.home()
drive.tap("ShopButton")
drive.wait(1)
local shop = Native.engine.SceneObject.Find("ShopPage"):GetComponentOfType("UIShopPagePresenter"):ScriptTable()
drive.waitFor(function() return #shop.cells == 6 end, 10)
local function buy(button, spinsAfter)
  drive.reachInShop(button)
  drive.tap(button)
  drive.waitFor(function() return spins(NORMAL) == spinsAfter and inputBack() end, 10)
end
buy("BuyBtn5", 1)
drive.wait(1)
assert(not Native.RedPointManage.Instance().HasFreeSpin, "the shop's free spin is taken")
buy("BuyTimesBtn3", 4)
drive.wait(2)
drive.tap("HomeButton")
drive.wait(0.5)

openPopup()
drive.screenshot("spin_popup.png")
assert(popup():NormalSpinCount() == 4, "the popup counts the account's spins")
turn("NormalButton", "spin_turning.png")
drive.screenshot("spin_prize.png")
expectHoldingsAsServer("first normal turn")
turn("NormalButton")
expectHoldingsAsServer("second normal turn")

-- No super spin: the super button buys the pack for coins and shows the super wheel,
-- while Normal stays pressable beside it; a normal turn taken then runs on the normal
-- wheel and ends (it once ran on the closed wheel, which never stopped), and the popup
-- takes taps again.
HomeData.SetCoins(serverState().coin)
drive.tap("SuperButton")
drive.waitFor(function() return spins(SUPER) == 1 and inputBack() end, 10)
drive.wait(3)
expectHoldingsAsServer("super pack")
assert(pressable("NormalButton"), "Normal can be pressed beside the super wheel")
turn("NormalButton", "spin_normal_beside_super.png")
assert(pressable("CloseButton"), "the popup takes taps again: " .. table.concat(drive.buttons(), ","))
expectHoldingsAsServer("normal turn beside the super wheel")
turn("SuperButton", "spin_super_turning.png")
drive.screenshot("spin_super_prize.png")
expectHoldingsAsServer("super turn")

-- The back key waits for a turn (the mask keeps taps off the close button meanwhile).
drive.tap("NormalButton")
drive.wait(0.3)
drive.back()
drive.wait(0.4)
assert(popup() ~= nil and not popup().FinishRotSpin, "the back key does not end a turn")
drive.waitFor(function() return popup().FinishRotSpin and inputBack() end, 15)
drive.wait(2.5)
expectHoldingsAsServer("last normal turn")

-- The last spin opened the watch-ad window: the advert's spin is claimed and turned.
drive.waitFor(function() return drive.where("WatchAdButton") ~= nil end, 5)
drive.wait(1.2)
drive.screenshot("spin_watch_ad.png")
drive.tap("WatchAdButton")
drive.waitFor(function() return drive.where("SuccessBtn") ~= nil end, 5)
drive.tap("SuccessBtn")
drive.waitFor(function() return not popup().FinishRotSpin end, 5)
drive.waitFor(function() return popup().FinishRotSpin and inputBack() end, 15)
drive.wait(2.5)
expectHoldingsAsServer("watch-ad turn")

-- A turn the server refuses: the client thinks it holds a spin the server has not.
drive.tap("CloseButton")
drive.waitFor(function() return popup() == nil and inputBack() end, 5)
Native.HttpService.Instance():ApplySpinFromServer(false, 1, NORMAL, nil, nil)
openPopup()
drive.expectError("RequestRotSpin Error:4108")
drive.tap("NormalButton")
drive.waitFor(function() return drive.logged("RequestRotSpin Error:4108") > 0 end, 10)
drive.waitFor(function() return popup().FinishRotSpin and inputBack() end, 10)
drive.wait(0.5)
drive.screenshot("spin_refused.png")
local view = popup()
assert(view:NormalSpinCount() == 1, "the refused turn gives its spin back")
assert(drive.where("NormalButton") ~= nil, "and the turn button takes taps again")
drive.back()
drive.waitFor(function() return popup() == nil end, 5)
Native.HttpService.Instance():ApplySpinFromServer(false, serverState().spins[4], NORMAL, nil, nil)
expectHoldingsAsServer("refused turn")
print("spin: every turn matched the server")
