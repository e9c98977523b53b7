-- A scenario that never ends must be stopped by the time-out.
drive.waitFor(function() return false end, 1e6)
