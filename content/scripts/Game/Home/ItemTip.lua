-- A reward cell's tooltip: the cell has no room for one, so it hands the tap to the
-- home page's item bubble, which shows beside the cell.
local ItemTip = {}
ItemTip.__index = ItemTip

function ItemTip.new()
  return setmetatable({}, ItemTip)
end

local function bubble()
  local overlay = Native.UILoadingView.Instance()
  return overlay and overlay.Tips
end

function ItemTip:showClickInfo(id, count, scale)
  -- The compiled view shows this placeholder first; the bubble is what the player sees.
  self.gameObject:SetActive(false)
  local tips = bubble()
  local cell = self.gameObject:GetTransform():Parent()
  if tips and cell then tips:showClickInfo(cell, id, count or 0, scale or 1, 0) end
end

function ItemTip:ShowLocalizInfo(key, scale)
  self.gameObject:SetActive(false)
  local tips = bubble()
  local cell = self.gameObject:GetTransform():Parent()
  if tips and cell then tips:showLocalizInfo(cell, key, scale or 1, 0) end
end

function ItemTip:Hide()
  self.gameObject:SetActive(false)
end

function ItemTip.Cleaninfo() end

return ItemTip
