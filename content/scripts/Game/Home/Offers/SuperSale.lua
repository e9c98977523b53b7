-- The super sale's popup: the bonus the sale adds to the shop's coin offers, a heap of
-- coins as big as the bonus, the time left and the way to the shop. Without a running
-- sale, or once it runs out while shown, the popup closes; "To the shop" closes it and
-- turns the home page to the shop, where the sale's banner and its offers are.
local HomeUI = require("Game/Home/HomeUI")
local LocalOffers = require("Game/Home/Offers/LocalOffers")
local Server = require("Game/Season/Server")
local json = require("rapidjson")

local SuperSale = {}
SuperSale.__index = SuperSale

SuperSale.AID = 19
-- From this bonus on (percent) the popup shows the big heap of coins.
SuperSale.BIG_SHARE = 50
-- The pop-in's length: the heap starts to bob after it.
local POP_IN = 0.25

function SuperSale.new()
  return setmetatable({}, SuperSale)
end

function SuperSale:View()
  return self.gameObject:GetComponentOfType("UISuperSaleView")
end

local function tools() return Native.LurvikTools.Instance() end

--- The running sale's entry in the activity cache, or nil.
function SuperSale.Running()
  local cache = Native.Ver2ActivityManager.Instance()
  local entry = cache:GetActivityInfoList(SuperSale.AID)
  if not entry or cache:IsActivityClosed(SuperSale.AID) then return nil end
  if entry.endTime <= tools():GetTimeStamp(false) then return nil end
  return entry
end

--- The bonus of an entry: the "claim" of its JSON data (0 when the data is no record).
function SuperSale.Share(entry)
  local ok, data = pcall(json.decode, entry and entry.data or "")
  local claim = ok and type(data) == "table" and math.tointeger(data.claim) or nil
  return claim or 0
end

--- Which of the heaps (1 small, 2 big) a bonus shows.
function SuperSale.IconIndex(share)
  return share >= SuperSale.BIG_SHARE and 2 or 1
end

function SuperSale:TakeParts()
  local view = self:View()
  local function part(path, class)
    local object = HomeUI.Find(self, path)
    return object and object:GetComponentOfType(class)
  end
  view._sAnim = self.gameObject:GetComponentOfType("ClipPlayer")
  view._endTime = part("Window/EndTime", "UiText")
  view._goShop = part("Window/GoShop", "Button")
  view._saleIcon = part("Window/Art/SaleIcon", "UiImage")
  view._spIcon = { part("Icons/Small", "UiImage").sprite, part("Icons/Big", "UiImage").sprite }
end

function SuperSale:Init(isPositive)
  self:TakeParts()
  HomeUI.Localize(self, {
    ["Window/Ribbon/Title"] = "offer.sale.title",
    ["Window/Pitch"] = "offer.sale.pitch",
    ["Window/GoShop/Face/Caption"] = "offer.sale.go",
  })
  HomeUI.OnClick(self, "Window/CloseButton", function() self:Close() end)
  HomeUI.OnClick(self, "Window/GoShop", function() self:GoShop() end)
  local entry = SuperSale.Running()
  if entry then return self:Show(entry, isPositive) end
  -- The cache may not hold the sale yet: ask for it once, then show it or close.
  local param = Native.SOneActivityInfoV2Param()
  param.aid = SuperSale.AID
  Native.HttpService.Instance():RequestActivityByAid(param, function(answer)
    if not Server.Alive(self.gameObject) then return end
    if answer then Native.Ver2ActivityManager.Instance():UpdateActivityInfo(SuperSale.AID, answer) end
    entry = SuperSale.Running()
    if entry then self:Show(entry, isPositive) else self:Close() end
  end, function()
    if Server.Alive(self.gameObject) then self:Close() end
  end)
end

function SuperSale:Show(entry, isPositive)
  local view = self:View()
  local share = SuperSale.Share(entry)
  HomeUI.SetText(self, "Window/Share/Value", ("+%d%%"):format(share))
  local icon = view._spIcon[SuperSale.IconIndex(share)]
  if icon then view._saleIcon.sprite = icon end
  self:StartCountdown(entry.endTime)
  view:AddPopupOpenedRecord()
  view:Open(isPositive)
  self:Animate()
end

--- The time left once a second, in days, hours, minutes and seconds; at the sale's end
--- the popup closes.
function SuperSale:StartCountdown(endTime)
  if self.countdown then self.countdown:Kill(false) end
  local view = self:View()
  self.countdown = tools():DOLoopExec(1, self.gameObject, function()
    view._endTime:SetText(tools():GetDayHMSTimeLeft(endTime))
    if endTime - tools():GetTimeStamp(false) <= 0 then self:Close() end
  end, false)
end

--- The popup grows in, then its heap of coins bobs while it shows.
function SuperSale:Animate()
  local clips = self:View()._sAnim
  if not clips then return end
  clips:Play("Default")
  tools():DOLateExec(POP_IN, self.gameObject, function()
    if not self.closed then clips:Play("Idle") end
  end)
end

--- Closes the popup and turns the home page to the shop.
function SuperSale:GoShop()
  self:Close()
  local toShop = Native.SignalBus.OnNavigationBuyCoin
  if toShop then toShop() end
end

LocalOffers.Closable(SuperSale)

local close = SuperSale.Close
function SuperSale:Close()
  if self.countdown then self.countdown:Kill(false) end
  self.countdown = nil
  close(self)
end

return SuperSale
