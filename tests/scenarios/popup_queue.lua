-- The home page's popup queue by the back key: three requests of the player open one
-- at a time, the waiting ones by their order (a popup without a rule before the cup
-- road's, whatever order they came in), each closed by the back key, and the queue is
-- empty after the last. Two offers queued in one visit show each its own goods. Then a
-- message box, closed by its button, and a toast, which goes by itself. A picture of each.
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

-- Two offers queued in one visit, behind a popup that shows: each popup, in its turn,
-- shows its own offer's goods, not those of the offer queued last. The server makes
-- the big deal (rule 5) and the skin deal (rule 1) when asked.
local gifts = require("Game/Common/LuaGiftManager").GetInstance()
local offered = {
  { class = "UIBigRGift", what = "the big deal",
    offer = drive.post("/GiftBagService/createGift", { giftId = 5 }).gift },
  { class = "SkinGiftView", what = "the skin deal",
    offer = drive.post("/GiftBagService/createGift", { giftId = 1 }).gift },
}
local function showing()
  for _, entry in ipairs(offered) do
    if not entry.seen and drive.where(entry.class) ~= nil then return entry end
  end
  return nil
end
bus.OnPushWindow(Type.HighLadder, true, nil)
drive.waitFor(function() return shown() == Type.HighLadder end, 3)
drive.wait(1)
assert(gifts:Open(offered[1].offer, true) and gifts:Open(offered[2].offer, true), "both queue")
for _ = 1, 2 do
  drive.back()
  drive.waitFor(function() return showing() ~= nil and drive.pressable("BuyButton") end, 5)
  local entry = showing()
  entry.seen = true
  drive.wait(0.6)
  local goods = Native.engine.SceneObject.Find(entry.class):GetComponentOfType(entry.class).GoodsId
  assert(goods == entry.offer.gift.id,
    ("%s shows goods %d, its offer's are %d"):format(entry.what, goods, entry.offer.gift.id))
  drive.screenshot("popup_queue_" .. entry.class .. ".png")
end
drive.back()
drive.waitFor(function() return shown() == nil end, 3)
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
