-- The cost of a battle's frames: three robot battles, each measured from its first
-- input to its end, every step with its picture built. Prints the 99th percentile of a
-- frame's CPU time and the most draw calls a battle's picture took.
-- luacheck: globals drive (the figures are taken through the driver)
local BATTLES = 3
drive.expectMissingBattleArt()
drive.home()
local worst = { cpuP99Ms = 0, mostDrawCalls = 0 }
for seed = 1, BATTLES do
  drive.openBattle({ seed = seed })
  drive.meterFrames(true)
  drive.finishBattle({ seed = seed, stay = true })
  drive.meterFrames(false)
  local figures = drive.frameFigures()
  print(("frames_of_battle_%d %d cpu_p99_ms %.3f draw_calls %d"):format(seed, figures.count, figures.cpuP99Ms,
    figures.mostDrawCalls))
  -- What the busiest picture drew from, call by call: what to group next.
  print(("busiest_picture_of_battle_%d %s"):format(seed, table.concat(figures.busiestTextures, " ")))
  worst.cpuP99Ms = math.max(worst.cpuP99Ms, figures.cpuP99Ms)
  worst.mostDrawCalls = math.max(worst.mostDrawCalls, figures.mostDrawCalls)
end
print(("frame_cpu_p99_ms %.2f"):format(worst.cpuP99Ms))
print(("battle_draw_calls %d"):format(worst.mostDrawCalls))
