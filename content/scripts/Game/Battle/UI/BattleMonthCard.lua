-- The lose screen's month-card offer. A player who holds a protection card sees its
-- button slide up once the panel has opened; pressing it spends the card on the lost
-- battle: the card-return panel shows the player's hero card as it fell and as it stands
-- again, with its star row, and the offer closes. A player without a month card is
-- offered one for coins; what it grants (the card, today's coins and protection card)
-- flies up from the offer, and the protection card that came with it is spent on this
-- battle when the goods have landed.
local HomeData = require("Game/Home/HomeData")
local Purchase = require("Game/Home/Purchase")
local Goods = require("Game/Home/Goods")
local MonthCard = require("Game/Home/Shop/MonthCard")

local BattleMonthCard = {}
BattleMonthCard.__index = BattleMonthCard

local Parts = Native.UIParts
local PROTECT_BUTTON = "ProtectButton"
local BUY_PANEL = "BuyMonthCard"

local function now() return Native.LurvikTools.Instance():GetTimeStamp(false) end

--- The offer of the lose panel `root`, whose view is `offer`; `hero` is the player's
--- card in the battle {cardId, skinId}, taken while the battle's records exist.
function BattleMonthCard.new(root, offer, hero)
  local self = setmetatable({ root = root, offer = offer, hero = hero, used = false }, BattleMonthCard)
  local http = Native.HttpService.Instance()
  -- A new lose screen is a new battle: an earlier battle's card no longer counts.
  http.BattleUseProtectCard = false
  offer._httpService = http
  offer._netService = Native.NetService.Instance()
  offer.cardId = hero.cardId
  offer.SeleProtectState = http:GetProtectCardType()
  offer.OnProtectCard = function() self:OnProtectCard() end
  offer:Init()
  Parts.SetActive(root, "MonthCard/" .. BUY_PANEL, false)
  Parts.SetActive(root, "MonthCard/CardReBack", false)
  return self
end

--- Brings the offer in: the protection card's button, else the month card for sale
--- while none runs, else nothing.
function BattleMonthCard:Show()
  if not self.root:IsAlive() or self.used then return end
  if self.offer.SeleProtectState then
    Parts.OnClick(self.root, "MonthCard/" .. PROTECT_BUTTON, function() self:UseCard() end)
    self.offer:DoAppear()
  elseif not MonthCard.Running() then
    Parts.SetActive(self.root, "MonthCard/" .. BUY_PANEL, true)
    Parts.OnClick(self.root, "MonthCard/" .. BUY_PANEL .. "/BuyMonthCardButton", function() self:BuyMonthCard() end)
    Parts.OnClick(self.root, "MonthCard/" .. BUY_PANEL .. "/CloseButton", function()
      Parts.SetActive(self.root, "MonthCard/" .. BUY_PANEL, false)
    end)
  end
end

--- The player's protection card, spent on this battle.
function BattleMonthCard:UseCard()
  if self.used then return end
  Parts.OnClick(self.root, "MonthCard/" .. PROTECT_BUTTON, nil)
  self.offer:RepairCard()
end

-- The card-return panel's two portraits and star row: the player's hero in the battle.
function BattleMonthCard:FillCardReBack()
  local panel = self.offer._uIBattleCardReBack
  if not panel then return end
  local config = Native.ConfigResourceLoader.Instance():GetCardConfig(self.hero.cardId)
  local skin = self.hero.skinId > 0 and Native.ConfigResourceLoader.Instance():GetSkinConfig(self.hero.skinId)
  local icon = skin and skin.skin_icon or config and config.icon
  local sprite = icon and Native.BattleResourceLoader.Instance():GetCardSprite(icon)
  for _, person in ipairs({ panel._lCardPerson, panel._rCardPerson }) do
    if person and sprite then person.sprite = sprite end
  end
  if panel.UICardStarView then panel.UICardStarView:SetStar(config and config.star or 0) end
end

--- `OnProtectCard`: the card is being spent; the card-return panel shows the hero and
--- the offer's buttons go. A month card's goods each end their flight here: once is enough.
function BattleMonthCard:OnProtectCard()
  if self.used or not self.root:IsAlive() then return end
  self.used = true
  HomeData.SpendProtectCard()
  self:FillCardReBack()
  Parts.SetActive(self.root, "MonthCard/" .. BUY_PANEL, false)
  self.offer:DoDisappear()
  Parts.Play(self.root, "MonthCard/CardReBack", "Default")
end

-- A good the month card granted, into the account the screens show.
local function takeGood(entry)
  local kind = Native.Match3Util.GetIdType(entry.id)
  if kind == Native.IdType.MonthlyCard then
    MonthCard.Record().expireTime = entry.lockTime
    MonthCard.Record().receiveStatus = 1
  elseif kind == Native.IdType.ProtectCard then
    if HomeData.initInfo then
      HomeData.initInfo.protectionCard = { id = entry.id, count = entry.count,
        expireTime = Native.UIBuyMonthCardView.EndOfUtcDay(now()) }
    end
  end
end

--- Buys the month card for coins. The server grants it with today's prize; the card and
--- the protection card are the player's at once, and every granted good flies.
function BattleMonthCard:BuyMonthCard()
  Purchase.Buy(MonthCard.BUY, MonthCard.CARD, function(result)
    if not self.root:IsAlive() then return end
    Parts.SetActive(self.root, "MonthCard/" .. BUY_PANEL, false)
    local granted = Goods.Elements(result.productList)
    for _, entry in ipairs(granted) do takeGood(entry) end
    for _, entry in ipairs(granted) do
      self.offer:FlyAnim(Native.Match3Util.GetIdType(entry.id), entry)
    end
  end)
end

return BattleMonthCard
