-- The driver's own promises: waits count game steps, conditions are awaited with
-- a limit, and a press on something that is not there is refused by name.
local start = drive.seconds()
drive.wait(0.5)
local waited = drive.seconds() - start
assert(math.abs(waited - 0.5) < 1e-9, "half a second is 30 steps, not " .. waited * 60)

local due = drive.seconds() + 1
drive.waitFor(function() return drive.seconds() >= due end, 2)
assert(drive.seconds() - due < 1 / 60 + 1e-9, "waitFor returns on the step the condition holds")

local ok, err = pcall(drive.waitFor, function() return false end, 0.25)
assert(not ok and err:find("still false after 0.25 s", 1, true), err)

assert(type(drive.buttons()) == "table")
ok, err = pcall(drive.tap, "NoSuchButton")
assert(not ok and err:find("nothing called 'NoSuchButton'", 1, true), err)

ok, err = pcall(drive.swipe, 0, 0, 1, 0)
assert(not ok and err:find("no board", 1, true), err)
