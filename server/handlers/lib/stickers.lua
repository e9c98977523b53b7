-- The sticker album: the books of the sticker table and their page prizes, the
-- stickers a player holds (each with its count and whether it is stuck into its
-- book) and the pages whose prize was claimed. The album opens with a welcome gift;
-- a sticker box opens into stickers drawn from the books. A refused request (an
-- unknown or unheld sticker, a page not full, a prize claimed before) changes nothing.
local goods = require("goods")

local stickers = {}

stickers.NOT_OPEN = 4150
stickers.PAGE_NOT_FULL = 4151
stickers.BOX = 20001 -- the sticker box's goods id
stickers.STUCK = 1   -- a sticker's status once it is stuck into its book
local BOX_STICKERS = 2
-- The welcome gift: the stickers of the first book's first page.
local WELCOME_BOOK, WELCOME_PAGE = 1, 1

local function rows() return tables["Configs/sticker_config"] or {} end

local function row(id)
  for _, r in ipairs(rows()) do
    if r.id == id then return r end
  end
  return nil
end

local function pageRows(book, page)
  local list = {}
  for _, r in ipairs(rows()) do
    if r.belong == book and (page == nil or r.page == page) then list[#list + 1] = r end
  end
  return list
end

local function bookPrizes(book)
  for _, r in ipairs(tables["Configs/book_prize_config"] or {}) do
    if r.belong == book then return r end
  end
  return nil
end

--- The goods of a prize text "id,count|id,count": entry `n` of the list, or all of them.
local function prizeList(text, n)
  local list, i = {}, 0
  for entry in string.gmatch(text or "", "[^|]+") do
    i = i + 1
    local id, count = entry:match("^%s*(%d+)%s*,%s*(%d+)%s*$")
    if id and (n == nil or n == i) then list[#list + 1] = { id = tonumber(id), count = tonumber(count) } end
  end
  return list
end

local function held(doc, id)
  for _, s in ipairs(doc.stickers or {}) do
    if s.id == id then return s end
  end
  return nil
end

local function claimedKey(book, page) return string.format("%d:%d", book, page) end

local function claimed(doc, book, page)
  for _, key in ipairs(doc.stickerPrizes or {}) do
    if key == claimedKey(book, page) then return true end
  end
  return false
end

--- A sticker drawn for a box or a battle: one the player lacks, from the first book
--- that lacks one (the next book opens once this one is full), else any of the table.
local function draw(doc)
  local all, missing, book = rows(), {}, nil
  for _, r in ipairs(all) do
    if not held(doc, r.id) and (book == nil or r.belong == book) then
      book = r.belong
      missing[#missing + 1] = r
    end
  end
  local from = #missing > 0 and missing or all
  return from[random(1, #from)].id
end

--- Grants prizes, a sticker box opened into its stickers: the answer lists the box with
--- what it held, and its totals name each sticker's new count.
function stickers.grant(doc, prizes)
  local granted, listed = {}, json.array()
  for _, prize in ipairs(prizes) do
    if prize.id == stickers.BOX and #rows() > 0 then
      for _ = 1, prize.count do
        local inside = json.array()
        for _ = 1, BOX_STICKERS do
          local id = draw(doc)
          inside[#inside + 1] = { id = id, count = 1 }
          granted[#granted + 1] = { id = id, count = 1 }
        end
        listed[#listed + 1] = { id = stickers.BOX, count = 1, boxProductList = inside }
      end
    else
      granted[#granted + 1] = prize
      listed[#listed + 1] = { id = prize.id, count = prize.count }
    end
  end
  local answer = goods.grant(doc, granted)
  answer.productList = listed
  -- The client opens a box before its goods fly.
  for _, entry in ipairs(listed) do
    if entry.boxProductList then answer.hasBox = true end
  end
  return answer
end

--- The album's welcome gift, once an account: the first page's stickers. It opens the album.
function stickers.welcome(doc)
  if doc.stickerUnlock then return nil, goods.ALREADY_CLAIMED, "already claimed" end
  doc.stickerUnlock = true
  local prizes = {}
  for _, r in ipairs(pageRows(WELCOME_BOOK, WELCOME_PAGE)) do prizes[#prizes + 1] = { id = r.id, count = 1 } end
  return stickers.grant(doc, prizes)
end

--- Sticks a held sticker into its book.
function stickers.stick(doc, id)
  if math.type(id) ~= "integer" or not row(id) then return nil, goods.NO_SUCH_GOODS, "no such sticker" end
  local entry = held(doc, id)
  if not entry or entry.count < 1 then return nil, goods.NO_SUCH_GOODS, "sticker not held" end
  entry.status = stickers.STUCK
  return { code = 200 }
end

--- The prize of a full page (`page` 0: of the whole book), once; every sticker of it
--- must be stuck in.
function stickers.claim(doc, book, page)
  if math.type(book) ~= "integer" or math.type(page) ~= "integer" then
    return nil, goods.NO_SUCH_GOODS, "no such page"
  end
  local prizeRow = bookPrizes(book)
  local slots = pageRows(book, page ~= 0 and page or nil)
  if not prizeRow or #slots == 0 then return nil, goods.NO_SUCH_GOODS, "no such page" end
  if not doc.stickerUnlock then return nil, stickers.NOT_OPEN, "the album is not open" end
  for _, r in ipairs(slots) do
    local entry = held(doc, r.id)
    if not entry or entry.status ~= stickers.STUCK then return nil, stickers.PAGE_NOT_FULL, "page not full" end
  end
  if claimed(doc, book, page) then return nil, goods.ALREADY_CLAIMED, "already claimed" end
  local prizes = page == 0 and prizeList(prizeRow.awards) or prizeList(prizeRow.pageawd, page)
  if #prizes == 0 then return nil, goods.NO_SUCH_GOODS, "no prize" end
  doc.stickerPrizes = doc.stickerPrizes or json.array()
  doc.stickerPrizes[#doc.stickerPrizes + 1] = claimedKey(book, page)
  return stickers.grant(doc, prizes)
end

--- A won battle brings a sticker the album lacks, once the album is open.
function stickers.afterBattle(doc, win)
  if win and doc.stickerUnlock and #rows() > 0 then goods.addSticker(doc, draw(doc), 1) end
end

--- The album as the init info carries it.
function stickers.initInfo(doc, info)
  local list = json.array()
  for _, s in ipairs(doc.stickers or {}) do list[#list + 1] = { id = s.id, count = s.count, status = s.status } end
  info.stickers = list
  local received = json.array()
  for _, key in ipairs(doc.stickerPrizes or {}) do received[#received + 1] = key end
  info.receiveStickers = received
  info.stickerUnlock = doc.stickerUnlock == true
end

return stickers
