-- The month card panel: with no card running it sells one for coins (its first day's
-- prize comes with it); while one runs it claims today's prize once, then shows it
-- claimed. It counts down the time the card still runs, every second.
local HomeUI = require("Game/Home/HomeUI")
local HomeData = require("Game/Home/HomeData")
local Purchase = require("Game/Home/Purchase")
local Goods = require("Game/Home/Goods")

local MonthCard = {}
MonthCard.__index = MonthCard

MonthCard.BUY = 43 -- the month card's commodity type
MonthCard.CARD = 22 -- its goods id

function MonthCard.new()
  return setmetatable({ wired = false }, MonthCard)
end

local function view(self) return self.gameObject:GetComponentOfType("UIBuyMonthCardView") end
local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end

--- The month card of the init info: {expireTime, receiveStatus}.
function MonthCard.Record()
  local info = HomeData.initInfo
  if not info then return {} end
  info.monthlyCard = info.monthlyCard or { expireTime = 0, receiveStatus = 0 }
  return info.monthlyCard
end

function MonthCard.Running()
  return (MonthCard.Record().expireTime or 0) > now()
end

function MonthCard:Show()
  local card = MonthCard.Record()
  local state = not MonthCard.Running() and "Buy" or card.receiveStatus == 1 and "Claimed" or "Claim"
  for _, name in ipairs({ "Buy", "Claim", "Claimed" }) do HomeUI.Show(self, "Window/" .. name, name == state) end
  HomeUI.SetText(self, "Window/Doc", HomeUI.Text("month.card.doc"))
  HomeUI.SetText(self, "Window/Claimed/Label", HomeUI.Text("month.card.claimed"))
  if not self.wired then self:Wire() end
  self:MKTimeDown()
end

function MonthCard:Wire()
  self.wired = true
  HomeUI.OnClick(self, "Window/CloseButton", function() self:Close() end)
  HomeUI.OnClick(self, "Window/Buy/BuyButton", function() self:Buy() end)
  HomeUI.OnClick(self, "Window/Claim/ClaimButton", function()
    HomeUI.Find(self, "Window/Claim/ClaimButton"):GetComponentOfType("Button").interactable = false
    view(self):GetMonthCardDayPrize()
  end)
  self.onPrizeEnd = function() MonthCard.Record().receiveStatus = 1 end
  Native.add(Native.SignalBus, "OnMonthCardPrizeEnd", self.onPrizeEnd)
end

--- Buys the card; what it granted flies, and the panel shows today's prize claimed.
function MonthCard:Buy()
  Purchase.Buy(MonthCard.BUY, MonthCard.CARD, function(result)
    local granted = Goods.Elements(result.productList)
    for _, entry in ipairs(granted) do
      if entry.id == MonthCard.CARD then
        MonthCard.Record().expireTime = entry.lockTime
        MonthCard.Record().receiveStatus = 1
      end
    end
    view(self):FinishBox(result.productList)
    self:MKTimeDown()
  end)
end

--- "Ends in 29d 23h" or "Ends in 5h 12m": the time a card still runs, from milliseconds.
function MonthCard.TimeLeftText(ms)
  local minutes = math.max(0, ms) // 60000
  local days, hours = minutes // 1440, minutes % 1440 // 60
  local key, a, b = "month.card.left.days", days, hours
  if days == 0 then key, a, b = "month.card.left.hours", hours, minutes % 60 end
  return (HomeUI.Text(key):gsub("{0}", tostring(a)):gsub("{1}", tostring(b)))
end

function MonthCard:MKTimeDown()
  local tools = Native.LurvikTools.Instance()
  if self.timer then tools:StopExec(self.timer) end
  local function tick()
    local running = MonthCard.Running()
    local text = running and MonthCard.TimeLeftText(MonthCard.Record().expireTime - now()) or ""
    HomeUI.SetText(self, "Window/TimeLeft", text)
  end
  tick()
  self.timer = tools:LoopExec(1, tick, true)
end

function MonthCard:Close()
  if self.timer then Native.LurvikTools.Instance():StopExec(self.timer) end
  self.timer = nil
  self.gameObject:DestroyLater()
end

function MonthCard:DoDestroy()
  if self.timer then Native.LurvikTools.Instance():StopExec(self.timer) end
  if self.onPrizeEnd then Native.remove(Native.SignalBus, "OnMonthCardPrizeEnd", self.onPrizeEnd) end
end

return MonthCard
