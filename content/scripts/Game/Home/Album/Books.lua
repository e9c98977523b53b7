-- The sticker album's books and the player's stickers in them: which stickers each
-- page holds (the sticker table's rows, in its order), which the player holds and
-- which are stuck in, what a full page and a full book give, and which books are open
-- (a book opens once the one before it is full). The player's stickers are the init
-- info's, which the server's answers keep up to date.
local HomeData = require("Game/Home/HomeData")

local Books = {}

Books.UNLOCK_CUPS = Native.Defines.Val.StickerBookUnlockCup
Books.STUCK = 1 -- a sticker's status once it is stuck into its book
Books.PAGES = 4

-- The books: cover and page pictures, name, the book that must be full first (0: none).
Books.LIST = {
  { id = 1, Icon = "book_1", coverIcon = "book_page_1", monthslocalizeKey = "sticker.book.1", unlockLv = 0,
    themeId = 1, serial = 1, seasonNum = 1 },
  { id = 2, Icon = "book_2", coverIcon = "book_page_2", monthslocalizeKey = "sticker.book.2", unlockLv = 1,
    themeId = 2, serial = 2, seasonNum = 1 },
}

local function loader() return Native.ConfigResourceLoader.Instance() end

local function elements(list)
  if type(list) == "table" then return list end
  local copy = {}
  for i = 0, (list and list.Count or 0) - 1 do copy[#copy + 1] = list[i] end
  return copy
end
Books.Elements = elements

function Books.Row(id)
  for _, book in ipairs(Books.LIST) do
    if book.id == id then return book end
  end
  return nil
end

function Books.Text(key) return Native.LurvikTools.Instance():GetLocalizedString(key, "") end

function Books.Name(bookId)
  local row = Books.Row(bookId)
  return row and Books.Text(row.monthslocalizeKey) or ""
end

function Books.StickerName(id)
  local row = loader():GetStickerConfig(id)
  return row and Books.Text(row.name or "") or ""
end

--- The sticker ids of page `page` of `bookId` (all of the book's for page nil), in table order.
function Books.Stickers(bookId, page)
  local key = page and tonumber(("%d%d"):format(bookId, page)) or bookId
  return elements(loader():GetBookPrize(key))
end

--- The page of sticker `id`.
function Books.PageOf(id)
  local row = loader():GetStickerConfig(id)
  return row and row.page or 1
end

local function info() return HomeData.initInfo end

--- The player's record of sticker `id` {id, count, status}, or nil.
function Books.Held(id)
  local album = info()
  for _, sticker in ipairs(elements(album and album.stickers)) do
    if sticker.id == id then return sticker end
  end
  return nil
end

function Books.IsStuck(id)
  local held = Books.Held(id)
  return held ~= nil and held.status == Books.STUCK and (held.count or 0) > 0
end

--- Takes a sticker's new total from a grant: a new one waits to be stuck.
function Books.ApplyTotal(item)
  local album = info()
  if not album then return end
  local held = Books.Held(item.id)
  if held then
    held.count = item.count
    return
  end
  album.stickers = album.stickers or {}
  album.stickers[#album.stickers + 1] = { id = item.id, count = item.count, status = 0 }
end

--- Marks sticker `id` stuck into its book, as the server now has it.
function Books.MarkStuck(id)
  local held = Books.Held(id)
  if held then held.status = Books.STUCK end
end

function Books.AlbumOpen()
  local album = info()
  return album ~= nil and album.stickerUnlock == true
end

function Books.BestCups()
  local login = Native.HttpService.Instance().LoginResult
  return login and login.team and login.team.max_cup or 0
end

local function claimKey(bookId, page) return ("%d:%d"):format(bookId, page) end

--- Whether the prize of a page (0: of the whole book) was claimed.
function Books.Claimed(bookId, page)
  local album = info()
  for _, key in ipairs(elements(album and album.receiveStickers)) do
    if key == claimKey(bookId, page) then return true end
  end
  return false
end

function Books.MarkClaimed(bookId, page)
  local album = info()
  if not album then return end
  album.receiveStickers = album.receiveStickers or {}
  album.receiveStickers[#album.receiveStickers + 1] = claimKey(bookId, page)
end

function Books.IsFull(bookId, page)
  local stickers = Books.Stickers(bookId, page)
  for _, id in ipairs(stickers) do
    if not Books.IsStuck(id) then return false end
  end
  return #stickers > 0
end

function Books.IsOpen(bookId)
  local row = Books.Row(bookId)
  return row ~= nil and (row.unlockLv == 0 or Books.IsFull(row.unlockLv))
end

local function prizeRow(bookId)
  for _, row in ipairs(elements(loader().StickersAwardConfigs)) do
    if row.belong == bookId then return row end
  end
  return nil
end

--- The first prize of a prize text "id,count|id,count": entry `n` (or the first).
local function prizeOf(text, n)
  local i = 0
  for entry in string.gmatch(text or "", "[^|]+") do
    i = i + 1
    local id, count = entry:match("^%s*(%d+)%s*,%s*(%d+)%s*$")
    if id and i == (n or 1) then return { id = tonumber(id), count = tonumber(count) } end
  end
  return nil
end

--- The prize of a full page (0: of the full book): {id, count}, or nil.
function Books.Prize(bookId, page)
  local row = prizeRow(bookId)
  if not row then return nil end
  if page == 0 then return prizeOf(row.awards) end
  return prizeOf(row.pageawd, page)
end

--- The stickers held but not stuck in, of one page or (page nil) of the whole book.
function Books.NewStickers(bookId, page)
  local list = {}
  for _, id in ipairs(Books.Stickers(bookId, page)) do
    local held = Books.Held(id)
    if held and (held.count or 0) > 0 and held.status ~= Books.STUCK then list[#list + 1] = id end
  end
  return list
end

--- The book as the screens show it, also kept for the compiled side (the session's book list).
function Books.Config(bookId)
  local row = Books.Row(bookId)
  local book = Native.BookConfig()
  book.id, book.Icon, book.coverIcon = bookId, row.Icon, row.coverIcon
  book.monthslocalizeKey, book.unlockLv, book.themeId = row.monthslocalizeKey, row.unlockLv, row.themeId
  book.serial, book.seasonNum = row.serial, row.seasonNum
  local records = Native.Pelorin.Match3.Datas.StickersCommodity
  for _, id in ipairs(Books.Stickers(bookId)) do
    local held = Books.Held(id)
    if held and (held.count or 0) > 0 then
      local record = records()
      record.id, record.count, record.status = id, held.count, held.status or 0
      if held.status == Books.STUCK then book.ProgStricks:Add(record) else book.UnProgStricks:Add(record) end
    end
  end
  book.count = #Books.Stickers(bookId)
  book.prog, book.Unprog = book.ProgStricks.Count, book.UnProgStricks.Count
  return book
end

--- Every book's state into the session's book list; the books in shelf order.
function Books.Publish()
  local list = Native.HttpService.Instance()._bookInfo
  list:Clear()
  local books = {}
  for _, row in ipairs(Books.LIST) do
    local book = Books.Config(row.id)
    list:Add(book)
    books[#books + 1] = book
  end
  return books
end

return Books
