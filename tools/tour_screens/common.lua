-- luacheck: globals drive Tour
-- What every part of the tour shares. Each stop opens one screen or popup by taps (or,
-- for what only the server or the popup queue opens, as they would), takes its picture
-- and goes back home. A stop that fails is written down with a picture of where it got
-- stuck, and the tour goes on from the home page: one broken screen costs one picture.
-- The tour's language is ZIN_TOUR_LANG ("en" or "zh-CN").

Tour = { area = "tour", shots = {}, failures = {}, count = 0 }

local LANGUAGE = os.getenv("ZIN_TOUR_LANG") or "en"

-- A tour looks at the game; it checks nothing the scenarios check. What the log says
-- at error level is counted and reported at the end.
drive.countErrors()

-- The interface in the tour's language, as if the player had chosen it on the language
-- screen: stored for the next start, and in effect at once, since the launch screen has
-- already read the texts in the language the start began in.
Native.engine.Preferences.SetString("PLLanguage", LANGUAGE)
Native.engine.Localization.Shared():SelectLocale(LANGUAGE)
Native.ConfigResourceLoader.Instance().LocaleCode = LANGUAGE

function Tour.pressable(name) return drive.pressable(name) end

function Tour.find(name) return Native.engine.SceneObject.Find(name) end

--- The object at `path` under the home page, hidden or not; nil when there is none.
Tour.part = drive.homePart

--- Waits until `what` (a function, or the name of an object that must be there) holds.
function Tour.waitFor(what, seconds)
  if type(what) == "string" then
    local name = what
    what = function() return drive.where(name) ~= nil end
  end
  drive.waitFor(what, seconds or 10)
end

--- Waits until the game takes input again after an opening or a flight.
function Tour.settle(seconds)
  drive.wait(seconds or 0.6)
  drive.waitFor(drive.inputBack, 15)
end

--- Takes the stop's picture: `NN_area_name.png`, numbered in the order of the tour.
function Tour.shot(name, pause)
  drive.wait(pause or 0.5)
  Tour.count = Tour.count + 1
  local file = ("%s_%02d_%s.png"):format(Tour.area, Tour.count, name)
  drive.screenshot(file)
  Tour.shots[#Tour.shots + 1] = file
end

--- Taps `button` (waiting until it can be pressed), then waits for `shows` and the input.
function Tour.open(button, shows, seconds)
  Tour.waitFor(function() return drive.pressable(button) end, seconds or 10)
  drive.tap(button)
  if shows then Tour.waitFor(shows, seconds) end
  Tour.settle()
end

--- A button of the gift column, scrolled into view (a drag flings too far to stop on one).
function Tour.reachGift(name)
  Tour.waitFor(name, 5)
  local scroll = Native.HomeUITools.Find(Tour.find("GiftColumn"), "Scroll"):GetComponentOfType("ScrollRect")
  for step = 10, 0, -1 do
    if drive.pressable(name) then return end
    scroll:StopMovement()
    scroll:SetVerticalNormalizedPosition(step / 10)
    drive.wait(0.3)
  end
  assert(drive.pressable(name), name .. " is out of reach")
end

local function homeReady()
  return drive.homeUp() and drive.pressable("PlayButton") and drive.inputBack()
end

--- The topmost button that closes or leaves what is open, by its name; nil when none.
local function closer()
  local found
  for _, name in ipairs(drive.buttons()) do
    if name:find("Close") or name:find("Back") or name:find("Cancel") or name:find("Collect") or name == "Ok" then
      found = name
    end
  end
  return found
end

--- Back to the bare home page: what is open is closed by its own close or back button
--- (or the back key, when it has none), a battle is played out, a result screen left.
function Tour.toHome()
  for try = 1, 40 do
    if homeReady() then return end
    local close = closer()
    if drive.pressable("StayButton") then
      drive.tap("StayButton")
    elseif Native.Match3Controller.Instance() ~= nil and not drive.pressable("Ok") then
      drive.finishBattle({ seconds = 300, stay = true })
    elseif close and try % 3 ~= 0 then
      drive.tap(close)
    elseif drive.pressable("HomeButton") and not drive.pressable("PlayButton") then
      drive.tap("HomeButton") -- another tab
    elseif drive.inputBack() and not Tour.part("QuitView") then
      -- Every third try, or with no close button: the back key. Never on the quit
      -- dialog, nor while the page is still opening, where it would ask to quit.
      drive.back()
    end
    drive.wait(0.8)
  end
  if homeReady() then return end
  -- Nothing closes what is open: the home page is loaded again, as a restart would.
  print("tour: no way home from here, the home page is loaded again; could press: "
    .. table.concat(drive.buttons(), " "))
  Tour.failures[#Tour.failures + 1] = "no way back home after the stop before"
  Native.ConfigResourceLoader.Instance():LoadScene("MainPage", "MainPage")
  drive.waitFor(homeReady, 30)
end

--- One stop of the tour: `visit()` opens what is to be seen and takes its pictures; the
--- tour then goes back home (unless `stay`: the next stop goes on from there). A stop
--- that fails is written down and the tour goes on from the home page.
function Tour.stop(name, visit, stay)
  local ok, why = pcall(visit)
  if not ok then
    Tour.failures[#Tour.failures + 1] = ("%s: %s"):format(name, tostring(why))
    print(("tour: %s failed: %s"):format(name, tostring(why)))
    pcall(Tour.shot, "FAILED_" .. name, 0)
  elseif stay then
    return
  end
  local back, stuck = pcall(Tour.toHome)
  if not back then error(("tour: after %s the home page does not come back: %s"):format(name, tostring(stuck))) end
end

--- Ends the part: the pictures taken, the stops that failed and the error lines counted.
function Tour.finish()
  print(("tour %s (%s): %d pictures"):format(Tour.area, LANGUAGE, #Tour.shots))
  for _, file in ipairs(Tour.shots) do print("tour picture " .. file) end
  for _, failure in ipairs(Tour.failures) do print("tour FAILED " .. failure) end
  local errors = drive.errorCount()
  if errors > 0 then print(("tour %s: %d error lines in the log"):format(Tour.area, errors)) end
  assert(#Tour.failures == 0, ("%d stops of the tour failed"):format(#Tour.failures))
end
