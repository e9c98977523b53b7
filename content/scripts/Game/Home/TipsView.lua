-- The item bubble: a tapped good's name and what it is for, or a text, shown beside
-- what was tapped. It lives in the wait overlay's layout but is moved onto the home
-- canvas at Init, so that it shows while the overlay is closed. A tap anywhere hides it.
local HomeUI = require("Game/Home/HomeUI")
local ClickInfo = require("Game/Home/Shop/ClickInfo")

local TipsView = {}
TipsView.__index = TipsView

-- Room kept between the bubble and what it explains, and from the screen's edges.
local GAP = 16
local MARGIN = 24

function TipsView.new()
  return setmetatable({}, TipsView)
end

function TipsView:View()
  return self.gameObject:GetComponentOfType("UITipsView")
end

function TipsView:Init(cam, canvas)
  self.cam = cam
  self.canvas = canvas
  local own = self.gameObject:GetTransform()
  if canvas then
    own:SetParent(canvas, false)
    own:SetAsLastSibling()
  end
  -- The compiled view shows its container before each request.
  self:View().parent = self.gameObject
  HomeUI.OnClick(self, "Catcher", function() self:Hide() end)
  self:Hide()
end

function TipsView:Hide()
  self.gameObject:SetActive(false)
end

-- Puts the bubble above `target` (below when there is no room), inside the canvas.
function TipsView:Place(target, width)
  local bubble = HomeUI.Find(self, "Bubble")
  if not bubble or not target then return end
  local rect = bubble:GetTransform()
  local size = rect:SizeDelta()
  if width and width > 0 then
    rect:SetSizeDelta({ x = width, y = size.y })
    size = rect:SizeDelta()
  end
  rect:SetPosition(target:Position())
  local at = rect:AnchoredPosition()
  -- A plain transform has no size: the bubble then sits just off its point.
  local ok, targetSize = pcall(function() return target:Size() end)
  local reach = (ok and targetSize and targetSize.y or 0) / 2 + GAP + size.y / 2
  local screen = self.canvas and self.canvas:Size() or { x = 1080, y = 1920 }
  local top, side = screen.y / 2 - MARGIN - size.y / 2, screen.x / 2 - MARGIN - size.x / 2
  local y = at.y + reach
  if y > top then y = at.y - reach end
  local x = math.max(-side, math.min(side, at.x))
  rect:SetAnchoredPosition({ x = x, y = y })
end

function TipsView:Fill(name, info, target, width)
  HomeUI.SetText(self, "Bubble/Name", name)
  HomeUI.Show(self, "Bubble/Name", name ~= "")
  HomeUI.SetText(self, "Bubble/Info", info)
  self:Place(target, width)
end

function TipsView:showClickInfo(transform, id, count, _, width)
  local name = ClickInfo.NameOf(id)
  if count and count > 1 then name = name .. " x" .. count end
  self:Fill(name, ClickInfo.InfoOf(id), transform, width)
end

function TipsView:showLocalizInfo(transform, key, _, width)
  self:Fill("", HomeUI.Text(key), transform, width)
end

function TipsView:showLocalizStr_rect(transform, str, _, width)
  self:Fill("", str or "", transform, width)
end

-- The rectangle forms place the bubble the same way: every caller hands a rect transform.
TipsView.showClickInfo_rect = TipsView.showClickInfo
TipsView.showLocalizInfo_rect = TipsView.showLocalizInfo

return TipsView
