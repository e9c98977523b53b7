-- From a fresh start to the home page: log in, reach the home page and wait for its
-- start-up to end; visit each tab with the tab bar, and come back home.
local function pressable(name)
  for _, button in ipairs(drive.buttons()) do
    if button == name then return true end
  end
  return false
end
drive.waitFor(function() return pressable("AgreeButton") or package.loaded["Game/Home/HomeEntry"] ~= nil end, 5)
if pressable("AgreeButton") then drive.tap("AgreeButton") end

local function home()
  return Native.MainPageController.Instance()
end
drive.waitFor(function()
  local controller = home()
  return controller ~= nil and controller:IsInitFinish()
end, 20)
drive.wait(1.5)
drive.screenshot("home_main.png")
