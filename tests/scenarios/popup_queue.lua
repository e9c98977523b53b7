-- The home page's popup queue by the back key: three requests of the player open one
-- at a time, the waiting ones by their order (a popup without a rule before the cup
-- road's, whatever order they came in), each closed by the back key, and the queue is
-- empty after the last. Then a message box, closed by its button, and a toast, which
-- goes by itself. A picture of each.
drive.home({ dismissPopups = true })

local Type = Native.PopupWindowType
local manager = Native.MainPageController.Instance().WindowManager

local function shown()
  local window = manager.CurWindow
  return window and window:WinType() or nil
end

drive.waitFor(function() return shown() == nil and not manager:IsHasWindows() end, 5)

-- The first request opens at once; the two after it wait, the cup road's (order 105)
-- pushed before the rich man's (no rule: order 0).
local bus = Native.SignalBus
bus.OnPushWindow(Type.PerksGiftView, true, nil)
drive.waitFor(function() return shown() == Type.PerksGiftView end, 3)
bus.OnPushWindow(Type.HighLadder, true, nil)
bus.OnPushWindow(Type.RichMan, true, nil)
drive.wait(1)
assert(shown() == Type.PerksGiftView, "a request waits while another popup shows")
drive.screenshot("popup_queue_first.png")

for i, following in ipairs({ Type.RichMan, Type.HighLadder }) do
  drive.back()
  drive.waitFor(function() return shown() == following end, 3)
  drive.wait(1)
  drive.screenshot("popup_queue_" .. (i + 1) .. ".png")
end
drive.back()
drive.waitFor(function() return shown() == nil end, 3)
assert(not manager:IsHasWindows(), "the back key emptied the queue")
drive.waitFor(function() return drive.pressable("PlayButton") end, 3)

-- A message box, in the language's texts; its button closes it.
local tools = Native.LurvikTools.Instance()
local closed = 0
tools:OpenTip("shop.nocoins.title", "shop.nocoins.doc", "win.btn.yes", function() closed = closed + 1 end, "")
drive.waitFor(function() return drive.pressable("ConfirmButton") end, 3)
drive.wait(0.5)
drive.screenshot("popup_queue_tip.png")
drive.tap("ConfirmButton")
drive.waitFor(function() return closed == 1 and not drive.pressable("ConfirmButton") end, 3)

-- A toast over the home page: it shows its line and goes by itself.
local home = Native.MainPageController.Instance().MainPageTsfm
tools:OpenTextTip("Saved!", home)
local toast = Native.HomeUITools.Find(home:GetSceneObject(), "UITextTips")
assert(toast and toast:ActiveSelf(), "the toast shows")
local line = Native.HomeUITools.Find(toast, "Text"):GetComponentOfType("UiText")
assert(line:Text() == "Saved!", "with its line: " .. line:Text())
drive.wait(0.3)
drive.screenshot("popup_queue_toast.png")
drive.waitFor(function() return not toast:ActiveSelf() end, 5)
