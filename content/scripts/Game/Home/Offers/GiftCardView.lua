-- The gift screens' hero card item: the hero's grade back, portrait, stars and count,
-- from its table row or from a good of an offer. A tap hands the screen the item tip
-- that names the hero.
local HomeUI = require("Game/Home/HomeUI")
local GiftItem = require("Game/Home/Offers/GiftItem")

local GiftCardView = {}
GiftCardView.__index = GiftCardView

function GiftCardView.new()
  return setmetatable({}, GiftCardView)
end

function GiftCardView:View()
  return self.gameObject:GetComponentOfType("UIGiftCardView")
end

--- The widget's parts, from the layout's names.
function GiftCardView:Parts(view)
  view._countText = view._countText or HomeUI.Find(self, "Count"):GetComponentOfType("UiText")
  view._cardStar = view._cardStar or HomeUI.Find(self, "Stars"):GetComponentOfType("UICardStarView")
  view._backImg = view._backImg or HomeUI.Find(self, "Back"):GetComponentOfType("UiImage")
  view._roleImg = view._roleImg or HomeUI.Find(self, "Role"):GetComponentOfType("UiImage")
  view._cardButton = view._cardButton or self.gameObject:GetComponentOfType("Button")
  view._cardContainer = view._cardContainer or HomeUI.Find(self, "Role")
end

function GiftCardView:InitWithCardConfig(cardConfig, count, isCardBtnAvailable, onClickInfo)
  local view = self:View()
  self:Parts(view)
  if not cardConfig then return end
  view._roleImg.sprite = Native.CardPictures.CardImage("card_" .. cardConfig.id)
  view._backImg.sprite = Native.CardPictures.GradeBack(cardConfig.grade)
  view._cardStar:SetStar(cardConfig.star)
  view._countText:SetText(self.preStr .. "x" .. count)
  view._cardButton.interactable = isCardBtnAvailable
  self.card = cardConfig
  self.onClickInfo = onClickInfo
  GiftItem.WireTap(self)
end

function GiftCardView:InitWithCommodity(item, preStr, onClickInfo)
  self.preStr = preStr or ""
  local config = item and Native.ConfigResourceLoader.Instance():GetCardConfig(item.id)
  self:InitWithCardConfig(config, item and item.count or 0, onClickInfo ~= nil, onClickInfo)
end

--- The item tip names the hero; the screen places it.
function GiftCardView:Tapped()
  GiftItem.ShowTip(self, self.card and self.card.id, 1)
end

function GiftCardView:SetItemScale(scale)
  HomeUI.Find(self, "Role"):GetTransform():SetLocalScale(scale)
end

GiftCardView.preStr = ""

return GiftCardView
