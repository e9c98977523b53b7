-- The scenario API. A scenario runs as a coroutine; every call that waits yields
-- to the driver, which resumes it after the next step of the game (1/60 s).
-- Positions are canvas pixels (1080 x 1920, origin top left).
local host = ...

local drive = {}

local STEPS_PER_SECOND = 60
local DRAG_MOVES = 8  -- pointer moves in a drag, one a step

local function stepsFor(seconds)
  return math.max(1, math.ceil(seconds * STEPS_PER_SECOND - 1e-9))
end

local function step()
  coroutine.yield()
end

--- Lets the game run for `seconds` of game time.
function drive.wait(seconds)
  for _ = 1, stepsFor(seconds or 0) do step() end
end

--- Lets the game run until `fn()` is true; an error after `seconds` (10 by default).
function drive.waitFor(fn, seconds)
  seconds = seconds or 10
  for _ = 1, stepsFor(seconds) do
    if fn() then return end
    step()
  end
  if not fn() then error(("drive.waitFor: still false after %g s"):format(seconds), 2) end
end

--- Names of what a finger could press now, in the order of the scene.
function drive.buttons()
  return host.buttons()
end

--- Presses and releases the named thing at its centre; an error when it is missing,
--- off screen, not interactable or covered by something else.
function drive.tap(name)
  local x, y = host.locate(name)
  if not x then error("drive.tap: " .. y, 2) end
  host.pointer("down", x, y)
  step()
  host.pointer("up", x, y)
  step()
end

--- Drags a finger from (x1, y1) to (x2, y2) in canvas pixels over a few steps.
function drive.drag(x1, y1, x2, y2)
  host.pointer("down", x1, y1)
  step()
  for i = 1, DRAG_MOVES do
    local t = i / DRAG_MOVES
    host.pointer("move", x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)
    step()
  end
  host.pointer("up", x2, y2)
  step()
end

--- Maps a board cell to canvas pixels; the board sets this while it is on screen.
drive.cellToScreen = nil

--- Swipes from one board cell to another.
function drive.swipe(x1, y1, x2, y2)
  local toScreen = drive.cellToScreen
  if not toScreen then error("drive.swipe: no board on screen", 2) end
  local ax, ay = toScreen(x1, y1)
  local bx, by = toScreen(x2, y2)
  drive.drag(ax, ay, bx, by)
end

--- Presses the back key.
function drive.back()
  host.backKey(true)
  step()
  host.backKey(false)
  step()
end

--- Saves the current picture as a PNG file.
function drive.screenshot(file)
  local ok, why = host.screenshot(file)
  if not ok then error(("drive.screenshot: %s: %s"):format(file, why), 2) end
end

--- Announces one error line, containing `text`, that the scenario provokes on purpose.
function drive.expectError(text)
  host.expectError(text)
end

--- The centre of the first active object called `name`, in canvas pixels; nil when there is none.
function drive.where(name)
  return host.where(name)
end

--- The text the first active object called `name` shows; nil when there is none.
function drive.text(name)
  return host.text(name)
end

--- How many log lines so far contain `text`.
function drive.logged(text)
  return host.logged(text)
end

--- Game seconds since start.
function drive.seconds()
  return host.seconds()
end

return drive
