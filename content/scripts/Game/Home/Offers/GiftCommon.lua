-- The gift screens' common item: a good's icon (on the perk back for a perk) and its
-- count. A tap hands the screen the item tip that says what the good is.
local HomeUI = require("Game/Home/HomeUI")
local Goods = require("Game/Home/Goods")
local GiftItem = require("Game/Home/Offers/GiftItem")

local GiftCommon = {}
GiftCommon.__index = GiftCommon

function GiftCommon.new()
  return setmetatable({}, GiftCommon)
end

function GiftCommon:View()
  return self.gameObject:GetComponentOfType("UIGiftCommon")
end

function GiftCommon:Parts(view)
  view._icon = view._icon or HomeUI.Find(self, "Item/Icon"):GetComponentOfType("UiImage")
  view._text = view._text or HomeUI.Find(self, "Text"):GetComponentOfType("UiText")
  view._infoClickBtn = view._infoClickBtn or self.gameObject:GetComponentOfType("Button")
  view._perksBg = view._perksBg or HomeUI.Find(self, "Item/PerksBg")
  view._itemContainer = view._itemContainer or HomeUI.Find(self, "Item")
end

function GiftCommon:Init(item, preStr, onClickInfo)
  local view = self:View()
  self:Parts(view)
  if not item then return end
  local sprite = Goods.Sprite(item.id)
  if sprite then view._icon.sprite = sprite end
  view._perksBg:SetActive(Native.Match3Util.GetIdType(item.id) == Native.IdType.Perks)
  view._text:SetText((preStr or "") .. "x" .. item.count)
  self.item = item
  self.onClickInfo = onClickInfo
  GiftItem.WireTap(self)
end

function GiftCommon:Tapped()
  GiftItem.ShowTip(self, self.item and self.item.id, self.item and self.item.count)
end

function GiftCommon:HideClickTipView()
  local tip = self:View()._uiClickInfoView
  if tip then tip:Hide() end
end

function GiftCommon:SetItemScale(scale)
  HomeUI.Find(self, "Item"):GetTransform():SetLocalScale(scale)
end

return GiftCommon
