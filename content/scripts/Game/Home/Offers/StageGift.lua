-- The stage gift popup's script: it hands the compiled popup the offer (the gift
-- manager's stage offer when the queue brings none), runs the countdown to the offer's
-- end and closes the popup when the offer is over.
local StageGift = {}
StageGift.__index = StageGift

-- The gift type the stage cells look their offer up by.
StageGift.LOOKUP = 1

function StageGift.new()
  return setmetatable({}, StageGift)
end

function StageGift:View()
  return self.gameObject:GetComponentOfType("UIStageGiftview")
end

local function tools() return Native.LurvikTools.Instance() end

function StageGift:Init(isPositive, data)
  local view = self:View()
  local offer = data or Native.GiftManager.Instance():GetGiftData(StageGift.LOOKUP)
  if not offer or not offer.multiGift then return view:Close() end
  view._stageGiftActivity = offer
  view._httpServer = Native.HttpService.Instance()
  view:ShowStageGift(isPositive)
  StageGift.NameButtons(view)
  StageGift.ShowPrices(view, offer)
  if view._uIStageGiftValueText then view._uIStageGiftValueText:SetText(StageGift.Summary(offer)) end
  self:Count(view, offer)
end

--- Each stage's buy button is named by its stage, so that a finger (or a test) finds it.
function StageGift.NameButtons(view)
  local stages = view._uIStageGiftItemviewParent
  if not stages then return end
  for i = 0, stages:ChildCount() - 1 do
    local cell = stages:GetChild(i):Owner():GetComponentOfType("UIStageGiftItemview")
    if cell and cell._buyBtn then cell._buyBtn:Owner():SetName("StageBuy" .. (i + 1)) end
  end
end

--- A stage sold for coins shows its price on its button and under its lock (a free
--- stage's buttons read "Free", which the compiled cell writes).
function StageGift.ShowPrices(view, offer)
  local stages = view._uIStageGiftItemviewParent
  if not stages then return end
  for i = 0, stages:ChildCount() - 1 do
    local cell = stages:GetChild(i):Owner():GetComponentOfType("UIStageGiftItemview")
    local stage = cell and offer.multiGift[cell._IteamIndex]
    local price = stage and math.tointeger(stage.price)
    if price and price > 0 then
      local text = StageGift.PriceText(price)
      if cell._uIUnLockPricelText then cell._uIUnLockPricelText:SetText(text) end
      if cell._uILockPriceText then cell._uILockPriceText:SetText(text) end
    end
  end
end

--- A coin price as the buttons show it, in the player's language.
function StageGift.PriceText(price)
  local format = tools():GetLocalizedString("stage.gift.price", "")
  return (format:gsub("{0}", tostring(price)))
end

--- What the stages hold in all: "3 stages, 1 free".
function StageGift.Summary(offer)
  local free = 0
  for _, stage in ipairs(offer.multiGift) do
    if stage.productId == "0" or stage.productId == "null" then free = free + 1 end
  end
  local format = tools():GetLocalizedString("stage.gift.summary", "")
  return (format:gsub("{0}", tostring(#offer.multiGift)):gsub("{1}", tostring(free)))
end

--- The time left until the offer's end; at the end the popup closes.
function StageGift:Count(view, offer)
  if view._stGiftTimeDown then view._stGiftTimeDown:Kill(false) end
  view._stGiftTimeDown = tools():DOLoopExec(1, self.gameObject, function()
    local left = (offer.endTime or 0) - tools():GetTimeStamp(false)
    if view._uIStageGiftTimeText then
      view._uIStageGiftTimeText:SetText(Native.OfferPopupKit.DealTimeLine(left))
    end
    if left <= 0 then view:Close() end
  end, false)
end

return StageGift
