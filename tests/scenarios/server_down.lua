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
