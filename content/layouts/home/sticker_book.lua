-- The pages of one sticker book, the template of every book under StickerBooks/: each
-- page its paper, its title, the slots of its stickers (an empty place, the sticker
-- once stuck, its name and how many copies are held) and the page's prize. The open
-- book's script puts each sticker of the table on its slot, in the table's order.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites
local art = theme.homeArt

local PAGE = { 960, 1040 }
local SLOT = 280
-- Where a page's slots sit, from its centre: two above, one below.
local SLOT_AT = { { -230, 210 }, { 230, 210 }, { 0, -150 } }

local function slot(i)
  local at = SLOT_AT[i]
  return {
    name = "Slot" .. i,
    rect = kit.rect({ 0.5, 0.5 }, at, { SLOT, SLOT + 60 }),
    components = { { type = "UIStickersPatent" } },
    children = {
      kit.picture({ name = "Back", sprite = art("sticker_slot", SLOT),
        rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { SLOT, SLOT }, { 0.5, 1 }) }),
      kit.picture({ name = "Sticker", active = false, sprite = art("sticker_1001", SLOT),
        rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { SLOT, SLOT }, { 0.5, 1 }) }),
      kit.label({ name = "Name", text = "", size = font.small, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { SLOT + 40, 56 }, { 0.5, 0 }) }),
      {
        name = "Number",
        active = false,
        rect = kit.rect({ 1, 1 }, { 0, 0 }, { 88, 56 }, { 1, 1 }),
        image = { sprite = sprites.button, type = "sliced", color = palette.secondary, raycast = false },
        children = { kit.label({ name = "Label", text = "x2", size = 28, bold = true, color = palette.onColor }) },
      },
    },
  }
end

local function page(bookId, n, slots)
  local children = {
    kit.picture({ name = "Paper", sprite = art("book_page_" .. bookId, { 512, 640 }), rect = kit.rect("fill") }),
    kit.label({ name = "Title", text = "", size = font.heading, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 1 }, { 0, -30 }, { 800, 70 }, { 0.5, 1 }) }),
  }
  for i = 1, slots do children[#children + 1] = slot(i) end
  return { name = "Page" .. n, active = n == 1, rect = kit.rect("fill"), children = children }
end

--- The page prize strip: the prize, and its claim, its claimed mark or what it waits for.
local prize = {
  name = "PagePrize",
  rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 860, 150 }, { 0.5, 0 }),
  image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
  components = { { type = "UIStrickerPagePrizeView" } },
  children = {
    kit.label({ name = "Title", text = "", size = font.small, bold = true, color = palette.inkSoft, align = "left",
      rect = kit.rect({ 0, 0.5 }, { 30, 0 }, { 240, 60 }, { 0, 0.5 }) }),
    kit.icon({ name = "Icon", sprite = art("coin", 110),
      rect = kit.rect({ 0, 0.5 }, { 280, 0 }, { 110, 110 }, { 0, 0.5 }) }),
    kit.label({ name = "Count", text = "", size = font.body, bold = true, color = palette.ink, align = "left",
      rect = kit.rect({ 0, 0.5 }, { 400, 0 }, { 160, 60 }, { 0, 0.5 }) }),
    kit.button({ name = "PageClaimButton", text = "", color = palette.success, active = false,
      rect = kit.rect({ 1, 0.5 }, { -20, 0 }, { 260, 110 }, { 1, 0.5 }) }),
    kit.label({ name = "PageClaimed", active = false, text = "", size = font.small, bold = true,
      color = palette.success, rect = kit.rect({ 1, 0.5 }, { -20, 0 }, { 260, 110 }, { 1, 0.5 }) }),
    kit.label({ name = "FillHint", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 1, 0.5 }, { -20, 0 }, { 260, 110 }, { 1, 0.5 }) }),
  },
}

--- The layout of book `bookId`: `pages` pages of `slots` stickers each.
return function(bookId, pages, slots)
  local children = {}
  for n = 1, pages do children[n] = page(bookId, n, slots) end
  return {
    name = "Book_" .. bookId,
    rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, PAGE),
    components = { { type = "UIStickerBookView" } },
    children = {
      { name = "Pages", rect = kit.rect("fill"), children = children },
      prize,
    },
  }
end
