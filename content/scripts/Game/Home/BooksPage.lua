-- The Album tab: the lock until the player's best cups reach the album's, then the
-- album waiting to be opened (its welcome gift, the first page's stickers), then the
-- shelf of books. Each time the tab is chosen the album asks the server for its
-- stickers (battles bring new ones); a book's cover opens the book.
local HomeUI = require("Game/Home/HomeUI")
local Books = require("Game/Home/Album/Books")
local AlbumServer = require("Game/Home/Album/AlbumServer")

local BooksPage = {}
BooksPage.__index = BooksPage

local TAB = 4 -- the tab's place on the bottom bar
local PER_ROW = 2

function BooksPage.new()
  return setmetatable({ ready = false, items = {} }, BooksPage)
end

local function presenter(self) return self.gameObject:GetComponentOfType("UIBooksPagePresenter") end
-- Required when used: the lessons reach the home page, which holds this tab.
local function lessons() return require("Game/Tutorial/FeatureLessons") end

--- The first book's cover on the shelf, and its new-sticker badge, while they show.
local function firstCover(self)
  local cover = HomeUI.Find(self, "Shelf/Books/Content/Row1/Book1/Cover")
  if not cover or not cover:ActiveInHierarchy() then return nil, nil end
  local badge = HomeUI.Find(self, "Shelf/Books/Content/Row1/Book1/Cover/NewCount")
  return cover:GetTransform(), badge and badge:ActiveInHierarchy() and badge:GetTransform() or nil
end

function BooksPage:Init()
  if self.ready then return end
  self.ready = true
  HomeUI.OnClick(self, "Ready/Body/UnlockButton", function() self:OpenAlbum() end)
  self.onTab = function(page)
    if page ~= TAB then return end
    AlbumServer.Refresh(function()
      self:Show()
      lessons().AlbumShown(self, (firstCover(self)))
    end)
  end
  self.onStickers = function() self:Show() end
  Native.add(Native.SignalBus, "OnSelectTabPage", self.onTab)
  Native.add(Native.SignalBus, "OnUpdataStickers", self.onStickers)
  self:Show()
end

function BooksPage:DoDestroy()
  if self.onTab then Native.remove(Native.SignalBus, "OnSelectTabPage", self.onTab) end
  if self.onStickers then Native.remove(Native.SignalBus, "OnUpdataStickers", self.onStickers) end
end

local function anyNew()
  for _, row in ipairs(Books.LIST) do
    if Books.IsOpen(row.id) and #Books.NewStickers(row.id) > 0 then return true end
  end
  return false
end

--- The look the album's state calls for: locked, ready to open or the shelf.
function BooksPage:Show()
  if not self.gameObject:IsAlive() then return end
  -- Written each time: the player may have changed the language since.
  HomeUI.SetText(self, "Title", HomeUI.Text("album.title"))
  HomeUI.SetText(self, "Locked/Body/Note", (HomeUI.Text("album.locked"):gsub("{0}", tostring(Books.UNLOCK_CUPS))))
  HomeUI.SetText(self, "Locked/Body/Banner/Label", tostring(Books.UNLOCK_CUPS))
  HomeUI.SetText(self, "Ready/Body/Title", HomeUI.Text("album.ready.title"))
  HomeUI.SetText(self, "Ready/Body/Note", HomeUI.Text("album.ready.note"))
  HomeUI.SetText(self, "Ready/Body/UnlockButton/Face/Caption", HomeUI.Text("album.ready.button"))
  local reached = Books.BestCups() >= Books.UNLOCK_CUPS
  local open = reached and Books.AlbumOpen()
  HomeUI.Show(self, "Locked", not reached)
  HomeUI.Show(self, "Ready", reached and not open)
  HomeUI.Show(self, "Shelf", open)
  if open then self:FillShelf() end
  local dot = Native.SignalBus.OnSetBookRedPointState
  if dot then dot(open and anyNew() or (reached and not open)) end
end

--- The album's welcome gift, which opens it.
function BooksPage:OpenAlbum()
  AlbumServer.Welcome(function()
    self:Show()
    lessons().AlbumOpened(self, firstCover(self))
  end)
end

--- The shelf item of book `bookId`: the compiled record of its parts, made once.
function BooksPage:Item(book, cell)
  local item = self.items[book.id]
  if item then return item end
  item = Native.UIStickersBookItem()
  local function find(path) return HomeUI.Find({ gameObject = cell }, path) end
  local function comp(path, kind)
    local part = find(path)
    return part and part:GetComponentOfType(kind)
  end
  item._bookImage = comp("Cover", "UiImage")
  item._bookCoverImage = comp("Cover/Shade", "UiImage")
  item._bookLockText = comp("LockNote", "UiText")
  item._strickerCount = find("Cover/NewCount")
  item._strickerCountText = comp("Cover/NewCount/Label", "UiText")
  item._completeObj = find("Cover/Complete")
  item._progObj = find("Progress")
  item._progText = comp("Progress/Label", "UiText")
  item._monthsText = comp("Name", "UiText")
  item._bookBtn = comp("Cover", "Button")
  item._bookAnim = cell:GetComponentOfType("ClipPlayer")
  item.gameObject, item.transform = cell, cell:GetTransform()
  self.items[book.id] = item
  HomeUI.OnClick({ gameObject = cell }, "Cover", function() self:OpenBook(book.id) end)
  return item
end

--- The shelf's rows, made once from the row template, two books a row.
function BooksPage:Rows(count)
  local view = presenter(self)
  local list = view.UIStickersBookParentItems
  local template = HomeUI.Find(self, "Shelf/Templates/Row")
  local parent = HomeUI.Find(self, "Shelf/Books/Content")
  while list.Count < math.ceil(count / PER_ROW) do
    local copy = Native.engine.SceneObject.Instantiate(template, parent:GetTransform(), false)
    copy:SetName("Row" .. (list.Count + 1))
    copy:SetActive(true)
    list:Add(copy:GetComponentOfType("UIStickersBookParentItem"))
  end
  return list
end

local function fillBook(book, item)
  local open = Books.IsOpen(book.id)
  local full = book.prog == book.count
  local cell = { gameObject = item.gameObject }
  HomeUI.SetSprite(cell, "Cover", Native.PerksStock.HomeIcon(book.Icon))
  HomeUI.SetText(cell, "Name", Books.Name(book.id))
  HomeUI.Show(cell, "Cover/Shade", not open)
  HomeUI.Show(cell, "Cover/Lock", not open)
  HomeUI.Show(cell, "LockNote", not open)
  HomeUI.Show(cell, "Progress", open)
  HomeUI.Show(cell, "Cover/Complete", open and full)
  if not open then
    HomeUI.SetText(cell, "LockNote", (HomeUI.Text("album.book.locked"):gsub("{0}", Books.Name(book.unlockLv))))
  end
  HomeUI.SetText(cell, "Progress/Label", ("%d/%d"):format(book.prog, book.count))
  local waiting = open and book.Unprog or 0
  HomeUI.Show(cell, "Cover/NewCount", waiting > 0)
  HomeUI.SetText(cell, "Cover/NewCount/Label", (HomeUI.Text("album.book.new"):gsub("{0}", tostring(waiting))))
  if waiting > 0 and item._bookAnim then item._bookAnim:Play("Default") end
end

function BooksPage:FillShelf()
  local books = Books.Publish()
  local rows = self:Rows(#books)
  for i, book in ipairs(books) do
    local row = rows[(i - 1) // PER_ROW]
    local cell = HomeUI.Find({ gameObject = row:Owner() }, "Book" .. ((i - 1) % PER_ROW + 1))
    cell:SetActive(true)
    local item = self:Item(book, cell)
    if row.uIStickersBooks.Count < (i - 1) % PER_ROW + 1 then row.uIStickersBooks:Add(item) end
    fillBook(book, item)
  end
end

--- Opens book `bookId` over the home page; a locked book only says what opens it.
function BooksPage:OpenBook(bookId)
  if not Books.IsOpen(bookId) then return end
  local home = Native.MainPageController.Instance()
  if home then home:OpenBookView(bookId, self.items[bookId]) end
end

--- The page's start-up step, called once a frame until it answers true.
function BooksPage:GetIE()
  return function()
    self:Init()
    return true
  end
end

return BooksPage
