-- The open book's bottom area: the book's progress, the new stickers waiting to be
-- stuck in (dragged onto the book or tapped), what to do next, and once the book is
-- full its own prize.
local HomeUI = require("Game/Home/HomeUI")
local Books = require("Game/Home/Album/Books")
local AlbumServer = require("Game/Home/Album/AlbumServer")
local Goods = require("Game/Home/Goods")

local BookBottom = {}
BookBottom.__index = BookBottom

local TRAY_SIZE = 5 -- new stickers the tray shows at once

function BookBottom.new()
  return setmetatable({ bookId = 0 }, BookBottom)
end

local function view(self) return self.gameObject:GetComponentOfType("UIBookBottomView") end

--- Shows book `bookId` as it stands, the open page being `page`.
function BookBottom:Fill(bookId, page)
  self.bookId = bookId
  local bottom = view(self)
  local book = Books.Config(bookId)
  bottom._bookid, bottom._bookConfig, bottom._isOpenBook = bookId, book, true
  bottom._composeCount = book.prog
  local progress = HomeUI.Find(self, "Progress"):GetComponentOfType("UIbookPageStickersProg")
  progress:ScriptTable():Show(book.prog, book.count)
  local waiting = Books.NewStickers(bookId)
  local full = book.prog == book.count
  local hint = #waiting > 0 and "album.drag" or full and "album.complete" or "album.nothing"
  HomeUI.SetText(self, "Hint", HomeUI.Text(hint))
  self:FillTray(waiting, page)
  self:FillBookPrize(full)
end

--- The tray's stickers, made again from the template.
function BookBottom:FillTray(waiting, page)
  local tray = HomeUI.Find(self, "Tray")
  local t = tray:GetTransform()
  for i = t:ChildCount() - 1, 0, -1 do t:GetChild(i):Owner():DestroyNow() end
  local template = HomeUI.Find(self, "Templates/DragItem")
  local bottom = view(self)
  bottom.uIStickersDrags:Clear()
  -- Stickers of the open page come first.
  table.sort(waiting, function(a, b)
    local pa, pb = Books.PageOf(a) == page, Books.PageOf(b) == page
    if pa ~= pb then return pa end
    return a < b
  end)
  for i, id in ipairs(waiting) do
    if i > TRAY_SIZE then break end
    local copy = Native.engine.SceneObject.Instantiate(template, t, false)
    copy:SetName("Sticker" .. id)
    local item = copy:GetComponentOfType("UIStickersDragItem")
    item.Id, item.Page, item._canMove = id, Books.PageOf(id), true
    local row = Native.ConfigResourceLoader.Instance():GetStickerConfig(id)
    if row then HomeUI.SetSprite({ gameObject = copy }, "Image", Native.PerksStock.HomeIcon(row.icon)) end
    copy:SetActive(true)
    bottom.uIStickersDrags:Add(item)
  end
  -- The row places its new stickers now, not when it next finds itself changed.
  Native.engine.LayoutRebuilder.ForceRebuildLayoutImmediate(t)
end

--- The book's own prize: shown once every page is full; claimed once.
function BookBottom:FillBookPrize(full)
  HomeUI.Show(self, "AlbumComplete", full)
  if not full then return end
  local prize = Books.Prize(self.bookId, 0)
  local strip = "AlbumComplete/"
  HomeUI.SetText(self, strip .. "Title", HomeUI.Text("album.book.prize"))
  if prize then
    HomeUI.SetSprite(self, strip .. "Icon", Goods.Sprite(prize.id))
    HomeUI.SetText(self, strip .. "Count", "x" .. prize.count)
  end
  local claimed = Books.Claimed(self.bookId, 0)
  HomeUI.Show(self, strip .. "BookClaimButton", not claimed)
  HomeUI.SetText(self, strip .. "BookClaimButton/Face/Caption", HomeUI.Text("album.page.claim"))
  HomeUI.Show(self, strip .. "Claimed", claimed)
  HomeUI.SetText(self, strip .. "Claimed", HomeUI.Text("album.page.claimed"))
  if not self.armed then
    self.armed = true
    HomeUI.OnClick(self, strip .. "BookClaimButton", function()
      AlbumServer.Claim(self.bookId, 0, function()
        local bottom = view(self)
        if bottom.OnCom then bottom.OnCom() end
      end)
    end)
  end
end

--- A sticker was dragged (true) or let go (false): the book's swipe waits meanwhile.
function BookBottom:Moving(moving)
  local bottom = view(self)
  if bottom.OnProgMove then bottom.OnProgMove(moving) end
end

return BookBottom
