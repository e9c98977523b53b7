-- Fifty robot battles from the home page and back. After the second and the last it
-- prints the objects in memory, once the home page is up again: what a battle leaves
-- behind grows the count between the two. The two counts compare like with like: the
-- bench's server holds the player's cups (so both home pages show the same unlocked
-- features), the first hour's play timing is over before either, and each count waits
-- out the sweep that releases the pictures of views gone (one sweep period). Then the
-- battles' speed, and last the process's peak resident memory.
-- luacheck: globals drive (the figures are taken through the driver)
local BATTLES = 50
drive.expectMissingBattleArt()
drive.home()
-- A new account's first hour of play is timed by a loop of the session that ends with
-- the hour: the early count would hold it and the late one not. The bench's player has
-- played that hour already, so the loop reports the hour's marks and ends before either.
local http = Native.HttpService.Instance()
local HOUR_MS, LAST_MARK = 3600000, 3
Native.engine.Preferences.SetString(http._inGameDuration, tostring(http._userCreateTime + HOUR_MS))
drive.waitFor(function() return Native.engine.Preferences.GetInt(http._adjustLogIdx, 0) == LAST_MARK end, 60)
local counts = {}
-- The period of the sweep that releases the handles of views gone.
local sweeper = assert(Native.engine.SceneObject.Find("ContentManager"), "the handle sweep runs")
local sweepSeconds = sweeper:GetComponentOfType("ContentManager").ReleaseCheckTime
-- The battles' game time against the process's CPU time over them, each with its way
-- home: how many times faster than real time the game plays battles headless.
local gameSeconds, cpuSeconds = 0, 0
for seed = 1, BATTLES do
  local cpuBefore, gameBefore = os.clock(), drive.seconds()
  drive.battle({ seed = seed, dismissPopups = true })
  cpuSeconds = cpuSeconds + os.clock() - cpuBefore
  gameSeconds = gameSeconds + drive.seconds() - gameBefore
  if seed == 2 or seed == BATTLES then
    -- Objects destroyed at the end of the last frame are gone one frame later; handles
    -- whose owners went are released at the next sweep.
    drive.wait(sweepSeconds + 1)
    collectgarbage("collect")
    counts[seed] = Native.engine.Object.LiveCount()
  end
end
print(("live_objects_after_2 %d"):format(counts[2]))
print(("live_objects_after_%d %d"):format(BATTLES, counts[BATTLES]))
print(("battle_speed %.1f"):format(gameSeconds / cpuSeconds))

-- The kernel keeps the high-water mark of the process's resident memory.
local status = io.open("/proc/self/status")
local peak = status and status:read("a"):match("VmHWM:%s*(%d+)")
if status then status:close() end
print(("peak_rss_kb %s"):format(peak or "unknown"))
