-- The open sticker book: one page at a time (the arrows or a swipe turn it), each slot
-- empty or showing its sticker once stuck, with the copies held; the page's prize,
-- claimed once the page is full; under it the book's progress and the new stickers.
-- A new sticker dropped on the book (or tapped) is stuck in on its own page.
local HomeUI = require("Game/Home/HomeUI")
local Books = require("Game/Home/Album/Books")
local AlbumServer = require("Game/Home/Album/AlbumServer")

local OpenBook = {}
OpenBook.__index = OpenBook

--- The book open now, which the dragged stickers drop onto.
OpenBook.current = nil

local SLOTS = 3
-- Required when used: the lessons reach the home page, which opens the book.
local function lessons() return require("Game/Tutorial/FeatureLessons") end
local BOOK = "BookParent"

function OpenBook.new()
  return setmetatable({ bookId = 0, page = 1 }, OpenBook)
end

local function view(self) return self.gameObject:GetComponentOfType("UIOpenBookView") end
local function area(self) return HomeUI.Find(self, "DragArea"):GetComponentOfType("UIBookDrugArea") end
local function bottom(self) return HomeUI.Find(self, "Bottom"):GetComponentOfType("UIBookBottomView") end
local function sound(name)
  if Native.SignalBus.OnPlayAudio then Native.SignalBus.OnPlayAudio(name) end
end

--- The page to open on: the first with a sticker waiting, else the first not full.
local function firstPage(bookId)
  for page = 1, Books.PAGES do
    if #Books.NewStickers(bookId, page) > 0 then return page end
  end
  for page = 1, Books.PAGES do
    if not Books.IsFull(bookId, page) then return page end
  end
  return 1
end

function OpenBook:Init(bookId, _)
  OpenBook.current = self
  self.bookId = bookId
  local book = view(self)
  book._bookId, book._httpServer = bookId, Native.HttpService.Instance()
  local layout = Native.ConfigResourceLoader.Instance():GetStickerBook("Book_" .. bookId)
  self.book = layout and layout:Instantiate(HomeUI.Find(self, BOOK):GetTransform())
  if self.book then book.uIStickerBookView = self.book:GetComponentOfType("UIStickerBookView") end
  HomeUI.SetText(self, "Header/Title", Books.Name(bookId))
  HomeUI.OnClick(self, "Header/CloseBookButton", function() self:Close() end)
  HomeUI.OnClick(self, "Pager/PrevButton", function() self:Turn(-1) end)
  HomeUI.OnClick(self, "Pager/NextButton", function() self:Turn(1) end)
  HomeUI.OnClick(self, BOOK .. "/Book_" .. bookId .. "/PagePrize/PageClaimButton", function() self:ClaimPage() end)
  self:NameSlots()
  local swipe = area(self)
  swipe.CleanMask = true
  swipe.OnLeftDrug = function() self:Turn(-1) end
  swipe.OnRighrDrug = function() self:Turn(1) end
  local tray = bottom(self)
  tray.OnChiosePage = function(page) self:ShowPage(page) end
  tray.OnCom = function() self:Refresh() end
  tray.OnProgMove = function(moving) swipe.CleanMask = not moving end
  self.gameObject:SetActive(true)
  -- The back key closes the book as its close button does.
  book:AddPopupOpenedRecord()
  sound("AL_switch")
  self:ShowPage(firstPage(bookId))
  local waiting = HomeUI.Find(self, "Bottom/Tray"):GetTransform()
  lessons().BookShown(self, waiting:ChildCount() > 0 and waiting:GetChild(0) or nil)
end

function OpenBook:MobileBackDismiss()
  self:Close()
  return true
end

function OpenBook:Part(path)
  return HomeUI.Find(self, BOOK .. "/Book_" .. self.bookId .. "/" .. path)
end

--- Each slot names its sticker, in the table's order.
function OpenBook:NameSlots()
  for page = 1, Books.PAGES do
    for i, id in ipairs(Books.Stickers(self.bookId, page)) do
      local slot = self:Part(("Pages/Page%d/Slot%d"):format(page, i))
      local patent = slot and slot:GetComponentOfType("UIStickersPatent")
      if patent then patent._selfId = id end
      if slot then HomeUI.SetText({ gameObject = slot }, "Name", Books.StickerName(id)) end
    end
  end
end

function OpenBook:Turn(step)
  local page = self.page + step
  if page >= 1 and page <= Books.PAGES then
    sound("AL_Normal_Click")
    self:ShowPage(page)
  end
  area(self).CanMove = true
end

function OpenBook:ShowPage(page)
  self.page = page
  for n = 1, Books.PAGES do
    local node = self:Part("Pages/Page" .. n)
    if node then node:SetActive(n == page) end
  end
  view(self)._targetPage = page
  local swipe = area(self)
  swipe.CurretPage, swipe.CanMove = page - 1, true
  self:Refresh()
end

local function fillSlot(slot, id)
  if not slot then return end
  local cell = { gameObject = slot }
  local stuck, held = Books.IsStuck(id), Books.Held(id)
  local row = Native.ConfigResourceLoader.Instance():GetStickerConfig(id)
  HomeUI.Show(cell, "Sticker", stuck)
  if stuck and row then HomeUI.SetSprite(cell, "Sticker", Native.PerksStock.HomeIcon(row.icon)) end
  local copies = held and held.count or 0
  HomeUI.Show(cell, "Number", stuck and copies > 1)
  HomeUI.SetText(cell, "Number/Label", "x" .. copies)
end

function OpenBook:Refresh()
  if not self.gameObject:IsAlive() then return end
  local page = self.page
  local title = HomeUI.Text("album.page"):gsub("{0}", tostring(page)):gsub("{1}", tostring(Books.PAGES))
  HomeUI.SetText(self, "Pager/PageLabel", title)
  HomeUI.Show(self, "Pager/PrevButton", page > 1)
  HomeUI.Show(self, "Pager/NextButton", page < Books.PAGES)
  local pageNode = self:Part("Pages/Page" .. page)
  if pageNode then HomeUI.SetText({ gameObject = pageNode }, "Title", Books.Name(self.bookId) .. " · " .. title) end
  for i, id in ipairs(Books.Stickers(self.bookId, page)) do
    if i > SLOTS then break end
    fillSlot(self:Part(("Pages/Page%d/Slot%d"):format(page, i)), id)
  end
  self:FillPrize()
  local tray = bottom(self)
  if tray then tray:ScriptTable():Fill(self.bookId, page) end
end

--- The page's prize: claim it once the page is full, then it shows as claimed.
function OpenBook:FillPrize()
  local strip = self:Part("PagePrize")
  if not strip then return end
  local cell, page = { gameObject = strip }, self.page
  local prizeView = strip:GetComponentOfType("UIStrickerPagePrizeView")
  local prize = Books.Prize(self.bookId, page)
  if prizeView then
    prizeView._bookid, prizeView.CurretPage = self.bookId, page
    prizeView._prizeId, prizeView._prizeCount = prize and prize.id or 0, prize and prize.count or 0
  end
  HomeUI.SetText(cell, "Title", HomeUI.Text("album.page.prize"))
  if prize then
    HomeUI.SetSprite(cell, "Icon", require("Game/Home/Goods").Sprite(prize.id))
    HomeUI.SetText(cell, "Count", "x" .. prize.count)
  end
  local claimed, full = Books.Claimed(self.bookId, page), Books.IsFull(self.bookId, page)
  HomeUI.Show(cell, "PageClaimButton", full and not claimed)
  HomeUI.SetText(cell, "PageClaimButton/Face/Caption", HomeUI.Text("album.page.claim"))
  HomeUI.Show(cell, "PageClaimed", claimed)
  HomeUI.SetText(cell, "PageClaimed", HomeUI.Text("album.page.claimed"))
  HomeUI.Show(cell, "FillHint", not full)
  HomeUI.SetText(cell, "FillHint", HomeUI.Text("album.page.fill"))
end

function OpenBook:ClaimPage()
  local page = self.page
  AlbumServer.Claim(self.bookId, page, function() self:Refresh() end)
end

--- Whether world point `at` lies on the book.
function OpenBook:OnBook(at)
  local book = HomeUI.Find(self, BOOK)
  local rect = book and book:GetTransform()
  return rect ~= nil and rect:ContainsWorldPoint(at)
end

--- Sticks sticker `id` in: the book turns to its page, where it shows.
function OpenBook:Stick(id)
  local page = Books.PageOf(id)
  AlbumServer.Stick(id, function()
    if not self.gameObject:IsAlive() then return end
    sound("AL_Normal_Click")
    if page ~= self.page then self:ShowPage(page) else self:Refresh() end
    lessons().StickerStuck()
  end)
end

--- The canvas the book is drawn on: dragged stickers follow the finger on it.
function OpenBook:Canvas()
  return self.gameObject:GetComponentOfType("Canvas")
end

function OpenBook:Close()
  if OpenBook.current == self then OpenBook.current = nil end
  sound("AL_Normal_Click")
  -- The view's own close drops its back-key record, so the next book opened gets one.
  view(self):Close()
  self.gameObject:DestroyLater()
  -- The shelf shows what was stuck in.
  if Native.SignalBus.OnUpdataStickers then Native.SignalBus.OnUpdataStickers() end
end

function OpenBook:DoDestroy()
  if OpenBook.current == self then OpenBook.current = nil end
end

return OpenBook
