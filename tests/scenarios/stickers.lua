-- The sticker album by taps: below the album's cups the Album tab says what opens it;
-- past them it offers the album, whose welcome gift brings the first page's stickers.
-- In the book they are dragged (or tapped) onto their places, the pages turn by the
-- arrows, and the full page's prize is claimed and flies home; then the holdings the
-- client shows, the album's stickers too, equal the server's. A page not full offers
-- no claim. Pictures in English and in Chinese.
local Books = require("Game/Home/Album/Books")

local pressable, expectHoldingsAsServer = drive.pressable, drive.expectHoldingsAsServer

local function shown(name)
  local object = Native.engine.SceneObject.Find(name)
  return object ~= nil and object:ActiveInHierarchy()
end

--- Whether the part at `path` of the open book shows.
local function bookShows(path)
  local view = Native.engine.SceneObject.Find("UIOpenBookView")
  local part = view and Native.HomeUITools.Find(view, "BookParent/Book_1/" .. path)
  return part ~= nil and part:ActiveInHierarchy()
end

local function openShelf()
  drive.tap("ShopButton")
  drive.wait(0.5)
  drive.tap("BookButton")
  drive.wait(1)
end

drive.home()
expectHoldingsAsServer("at the start")

-- A new player is under the album's cups.
openShelf()
assert(shown("Locked") and not shown("Shelf"), "the album waits for its cups")
drive.screenshot("album_locked.png")

-- Past them (the client's record of the best cups), the tab's next look offers the album.
Native.HttpService.Instance().LoginResult.team.max_cup = Books.UNLOCK_CUPS
openShelf()
drive.waitFor(function() return pressable("UnlockButton") end, 10)
drive.screenshot("album_ready.png")
drive.tap("UnlockButton")
drive.waitFor(function() return Books.AlbumOpen() and shown("Shelf") end, 10)
drive.wait(2) -- the welcome stickers fly home
for _, id in ipairs(Books.Stickers(1, 1)) do assert(Books.Held(id), "a welcome sticker: " .. id) end
expectHoldingsAsServer("after the welcome gift")
-- The book's badge counts the stickers waiting in it, and the Album tab wears its dot.
local function newBadge()
  local badge = Native.HomeUITools.Find(Native.engine.SceneObject.Find("Row1"), "Book1/Cover/NewCount")
  if not (badge and badge:ActiveInHierarchy()) then return nil end
  return Native.HomeUITools.Find(badge, "Label"):GetComponentOfType("UiText"):Text()
end
local function tabDot() return shown("BookButton/RedPoint") end
local welcome = #Books.Stickers(1, 1)
assert(newBadge() == welcome .. " new", "the book's badge: " .. tostring(newBadge()))
assert(tabDot(), "the Album tab's dot shows while stickers wait")
drive.screenshot("album_shelf.png")
Native.engine.Localization.Shared():SelectLocale("zh-CN")
openShelf()
assert(newBadge() == welcome .. "张新贴纸", "the book's badge in Chinese: " .. tostring(newBadge()))
drive.screenshot("album_shelf_new_zh.png")
Native.engine.Localization.Shared():SelectLocale("en")
openShelf()

-- The first book: its first page, with its three new stickers in the tray.
drive.tap("Cover")
drive.waitFor(function() return shown("UIOpenBookView") and pressable("Sticker1001") end, 10)
drive.wait(0.6)
drive.screenshot("book_open.png")
assert(not bookShows("PagePrize/PageClaimButton"), "a page not full offers no claim")

-- One sticker dragged onto the book, the others tapped.
local x1, y1 = drive.where("Sticker1001")
local x2, y2 = drive.where("BookParent")
drive.drag(x1, y1, x2, y2)
drive.waitFor(function() return Books.IsStuck(1001) end, 10)
for _, id in ipairs({ 1002, 1003 }) do
  drive.waitFor(function() return pressable("Sticker" .. id) end, 10)
  drive.tap("Sticker" .. id)
  drive.waitFor(function() return Books.IsStuck(id) end, 10)
end
expectHoldingsAsServer("with the first page stuck in")

-- The full page's prize.
drive.waitFor(function() return pressable("PageClaimButton") end, 10)
drive.wait(0.6)
drive.screenshot("book_page_full.png")
local coins = require("Game/Home/HomeData").Coins()
drive.tap("PageClaimButton")
drive.waitFor(function() return Books.Claimed(1, 1) end, 10)
drive.wait(2) -- the prize flies home
assert(require("Game/Home/HomeData").Coins() == coins + Books.Prize(1, 1).count, "the page's coins")
assert(bookShows("PagePrize/PageClaimed") and not bookShows("PagePrize/PageClaimButton"), "claimed once")
expectHoldingsAsServer("after the page's prize")
drive.screenshot("book_page_claimed.png")

-- The pages turn by the arrows.
drive.tap("NextButton")
drive.waitFor(function() return bookShows("Pages/Page2") and not bookShows("Pages/Page1") end, 5)
drive.wait(0.4)
drive.screenshot("book_page2.png")
drive.tap("PrevButton")
drive.waitFor(function() return bookShows("Pages/Page1") end, 5)

-- Closed, the shelf shows the book's progress.
drive.tap("CloseBookButton")
drive.waitFor(function() return not shown("UIOpenBookView") end, 5)
local progress = Native.HomeUITools.Find(Native.engine.SceneObject.Find("Row1"), "Book1/Progress/Label")
assert(progress:GetComponentOfType("UiText"):Text() == "3/12", "the book's progress on the shelf")
assert(newBadge() == nil and not tabDot(), "nothing waits any more: no badge, no dot")

-- In Chinese.
Native.engine.Localization.Shared():SelectLocale("zh-CN")
drive.wait(0.5)
openShelf()
drive.screenshot("album_shelf_zh.png")
drive.tap("Cover")
drive.waitFor(function() return shown("UIOpenBookView") end, 10)
drive.wait(0.6)
drive.screenshot("book_open_zh.png")
drive.back()
drive.waitFor(function() return not shown("UIOpenBookView") end, 5)
Native.engine.Localization.Shared():SelectLocale("en")
