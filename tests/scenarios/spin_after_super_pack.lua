-- A super spin bought with none held shows the super wheel while Normal stays pressable:
-- a normal turn taken then runs on the normal wheel and ends, and the popup takes taps again.
local inputBack, pressable = drive.inputBack, drive.pressable
local function spins(kind) return Native.HttpService.Instance():SpinCount(kind) end
local NORMAL = Native.SpinType.NormalSpin

local function popup()
  local object = Native.engine.SceneObject.Find("UISpinView")
  return object and object:GetComponentOfType("UISpinView")
end

--- The settings menu's spin row; the menu stays open behind the popup.
local function openPopup()
  if not pressable("SpinButton") then drive.tap("SettingButton") end
  drive.waitFor(function() return pressable("SpinButton") end, 5)
  drive.wait(0.3)
  drive.tap("SpinButton")
  drive.waitFor(function() return popup() ~= nil and drive.where("CloseButton") ~= nil end, 5)
  drive.wait(1.2)
end

-- The free gift's spin and three from the shop's bundle: the shop has no free spin left.
drive.home()
drive.tap("ShopButton")
drive.wait(1)
local shop = Native.engine.SceneObject.Find("ShopPage"):GetComponentOfType("UIShopPagePresenter"):ScriptTable()
drive.waitFor(function() return #shop.cells == 6 end, 10)
local scroll = Native.engine.SceneObject.Find("ShopRegion"):GetComponentOfType("ScrollRect")
local function buy(button, spinsAfter)
  for step = 10, 0, -1 do
    if pressable(button) then break end
    scroll:StopMovement()
    scroll:SetVerticalNormalizedPosition(step / 10)
    drive.wait(0.2)
  end
  drive.tap(button)
  drive.waitFor(function() return spins(NORMAL) == spinsAfter and inputBack() end, 10)
end
buy("BuyBtn5", 1)
drive.wait(1)
assert(not Native.RedPointManage.Instance().HasFreeSpin, "the shop's free spin is taken")
buy("BuyTimesBtn3", 4)
drive.wait(2)
drive.tap("HomeButton")
drive.wait(0.5)
openPopup()
drive.tap("SuperButton")
drive.waitFor(function() return inputBack() end, 10)
drive.wait(3)
assert(pressable("NormalButton"), "Normal can be pressed beside the super wheel")
drive.tap("NormalButton")
drive.wait(0.6)
assert(not popup().FinishRotSpin, "the normal turn starts")
drive.waitFor(function() return popup().FinishRotSpin and inputBack() end, 15)
drive.wait(2.5)
assert(pressable("CloseButton"), "the popup takes taps again: " .. table.concat(drive.buttons(), ","))
drive.screenshot("spin_normal_after_super_pack.png")
