-- A start while the game's server is away: the launch screen shows the server-down
-- notice, which counts down to its next try; once the server is back, "Try now" goes
-- on at once and the start reaches the home page.
drive.serverDown()
drive.agree(2)
local function noticeShown() return drive.where("TryButton") ~= nil end
drive.waitFor(noticeShown, 10)
local counted = drive.text("Seconds")
assert(counted and counted:find("%d"), "the notice counts the seconds to its next try: " .. tostring(counted))
drive.screenshot("server_down.png")
drive.wait(6)
assert(noticeShown(), "a try while the server is still away keeps the notice")

drive.serverUp()
drive.tap("TryButton")
drive.waitFor(function() return not noticeShown() end, 5)
drive.home()

-- The server goes away again while the player opens the season pass: its request holds
-- the screen for a while, then gives up with the connection tip and hands the screen
-- back; with the server back, the pass opens and the holdings are as they were.
local before = drive.expectHoldingsAsServer("before the server goes")
drive.allowErrors("Couldn't connect to server")
drive.allowErrors("WebSocket OnError!")
drive.serverDown()
drive.tap("SeasonPassButton")
drive.wait(1)
assert(not drive.inputBack(), "the request holds the screen while it waits")
drive.waitFor(function() return drive.inputBack() and drive.pressable("ConfirmButton") end, 15)
drive.screenshot("server_down_season_pass.png")
drive.tap("ConfirmButton")
drive.tap("CloseButton")
drive.serverUp()
drive.waitFor(function() return drive.pressable("SeasonPassButton") end, 10)
drive.tap("SeasonPassButton")
drive.waitFor(function() return drive.pressable("CloseButton") end, 10)
assert(drive.where("ConfirmButton") == nil, "with the server back the pass opens without a tip")
-- Nothing was lost meanwhile.
assert(drive.expectHoldingsAsServer("with the server back").coin == before.coin, "the coins are kept")

-- The server goes away while the cup road's prize is claimed: the claim waits under the
-- wait overlay and keeps trying, and after its third try the weak-signal tip opens over
-- the overlay. Its OK is pressed by a tap: the tip closes, the overlay stays while the
-- claim still waits, and with the server back the claim goes through.
drive.tap("CloseButton")
drive.waitFor(function() return drive.pressable("ClaimButton") end, 10)
local loading = Native.UILoadingView.Instance()
local function waiting() return loading:Owner():ActiveSelf() end
local tips = drive.logged("NetTip: ")
drive.serverDown()
drive.tap("ClaimButton")
drive.waitFor(function() return drive.logged("NetTip: ") > tips end, 20)
drive.waitFor(function() return drive.pressable("ConfirmButton") end, 2)
assert(waiting(), "the claim waits under the overlay")
drive.screenshot("server_down_weak_signal.png")
drive.tap("ConfirmButton")
drive.wait(0.5)
assert(drive.where("ConfirmButton") == nil, "OK closes the weak-signal tip")
assert(waiting() and drive.where("ClaimButton") ~= nil, "the claim still waits")
drive.screenshot("server_down_weak_signal_ok.png")
drive.serverUp()
drive.waitFor(function() return not waiting() and drive.where("ClaimButton") == nil end, 15)
