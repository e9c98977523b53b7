-- A new sticker in the open book's tray: dragged, it follows the finger over the book;
-- let go on the book, it is stuck in on its own page, else it goes back to the tray.
-- A tap sticks it in too.
local OpenBook = require("Game/Home/Album/OpenBook")

local StickerDrag = {}
StickerDrag.__index = StickerDrag

function StickerDrag.new()
  return setmetatable({ dragging = false }, StickerDrag)
end

local function item(self) return self.gameObject:GetComponentOfType("UIStickersDragItem") end

local function bottom()
  local book = OpenBook.current
  local area = book and require("Game/Home/HomeUI").Find(book, "Bottom")
  local view = area and area:GetComponentOfType("UIBookBottomView")
  return view and view:ScriptTable()
end

function StickerDrag:DoAwake()
  require("Game/Home/HomeUI").OnClick(self, "", function() self:Stick() end)
end

function StickerDrag:Stick()
  local book = OpenBook.current
  if book and not self.dragging then book:Stick(item(self).Id) end
end

function StickerDrag.OnPointerDown() end

function StickerDrag:OnDrag(e)
  local book = OpenBook.current
  local drag = item(self)
  if not book or not drag._canMove then return end
  local t = self.gameObject:GetTransform()
  if not self.dragging then
    -- Out of the tray's row, over everything of the book.
    self.dragging, self.tray = true, t:Parent()
    drag._isDrug, drag.defPos = true, { x = t:LocalPosition().x, y = t:LocalPosition().y }
    t:SetParent(book.gameObject:GetTransform(), true)
    t:SetAsLastSibling()
    local area = bottom()
    if area then area:Moving(true) end
  end
  t:SetPosition(book:Canvas():ScreenToWorld(e.position))
end

function StickerDrag:OnEndDrag(e)
  if not self.dragging then return end
  self.dragging = false
  local drag = item(self)
  drag._isDrug = false
  local area = bottom()
  if area then area:Moving(false) end
  local book = OpenBook.current
  local at = book and book:Canvas():ScreenToWorld(e.position)
  drag._isMatch = at ~= nil and book:OnBook(at)
  -- Back in the tray until the book has it; the book then draws its tray again.
  self.gameObject:GetTransform():SetParent(self.tray, false)
  if drag._isMatch then
    book:Stick(drag.Id)
  elseif drag.CantBack then
    drag.CantBack()
  end
end

return StickerDrag
