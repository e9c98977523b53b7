-- The Album tab: below the album's cups, what opens it; once they are reached, the
-- album waiting to be opened; then the shelf of sticker books, two a row, each with
-- its cover, its progress, the new stickers waiting in it and a lock until the book
-- before it is full.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local books = {}

local CARD_WIDTH = 940
local BOOK = { 420, 640 }

local function card(name, active, children)
  return kit.panel({ name = name, active = active, rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, { CARD_WIDTH, 760 }),
    color = palette.surface, children = children })
end

local locked = card("Locked", true, {
  kit.icon({ name = "Icon", sprite = art("tab_album", 256),
    rect = kit.rect({ 0.5, 1 }, { 0, -60 }, { 240, 240 }, { 0.5, 1 }) }),
  kit.label({ name = "Note", text = "", size = font.body, color = palette.inkSoft,
    rect = kit.rect({ 0.5, 0 }, { 0, 190 }, { 820, 200 }, { 0.5, 0 }) }),
  {
    name = "Banner",
    rect = kit.rect({ 0.5, 0 }, { 0, 60 }, { 300, 100 }, { 0.5, 0 }),
    image = { sprite = sprites.pill, type = "sliced", color = palette.indigo, raycast = false },
    children = {
      kit.icon({ name = "Lock", sprite = art("lock", 80),
        rect = kit.rect({ 0, 0.5 }, { 20, 0 }, { 72, 72 }, { 0, 0.5 }) }),
      kit.icon({ name = "Cup", sprite = art("cup", 64),
        rect = kit.rect({ 0, 0.5 }, { 96, 0 }, { 60, 60 }, { 0, 0.5 }) }),
      kit.label({ name = "Label", text = "350", size = font.body, bold = true, color = palette.onColor,
        rect = kit.rect("fill", { 70, 2 }, { -160, 0 }) }),
    },
  },
})

local ready = card("Ready", false, {
  kit.icon({ name = "Icon", sprite = art("book_1", { 200, 250 }),
    rect = kit.rect({ 0.5, 1 }, { 0, -50 }, { 200, 250 }, { 0.5, 1 }) }),
  kit.label({ name = "Title", text = "", size = font.heading, bold = true,
    rect = kit.rect({ 0.5, 1 }, { 0, -320 }, { 860, 80 }, { 0.5, 1 }) }),
  kit.label({ name = "Note", text = "", size = font.body, color = palette.inkSoft,
    rect = kit.rect({ 0.5, 1 }, { 0, -410 }, { 820, 120 }, { 0.5, 1 }) }),
  kit.button({ name = "UnlockButton", text = "", color = palette.success,
    rect = kit.rect({ 0.5, 0 }, { 0, 60 }, { 520, 130 }, { 0.5, 0 }) }),
})

--- One book on the shelf: its cover (the button), name, progress and marks.
local function book(i)
  return {
    name = "Book" .. i,
    active = false,
    rect = kit.rect({ 0, 0.5 }, { 0, 0 }, BOOK, { 0.5, 0.5 }),
    element = { preferredWidth = BOOK[1], preferredHeight = BOOK[2] },
    clips = { kit.scaleClip("Default", 0.6, "Cover", { { 0, 1 }, { 0.2, 1.06 }, { 0.6, 1 } }, "once") },
    children = {
      {
        name = "Cover",
        -- Pivoted at its middle: the lesson's hand taps a control at its pivot.
        rect = kit.rect({ 0.5, 1 }, { 0, -212 }, { 340, 425 }, { 0.5, 0.5 }),
        image = { sprite = art("book_1", { 320, 400 }), preserveAspect = true },
        button = { normalColor = "#ffffff", highlightedColor = "#f4f4f4", pressedColor = "#d0d0d0" },
        children = {
          { name = "Shade", active = false, rect = kit.inset(14), image = { color = "#1d1b4b99", raycast = false } },
          kit.icon({ name = "Lock", active = false, sprite = art("lock", 128),
            rect = kit.rect({ 0.5, 0.5 }, { 0, 20 }, { 120, 120 }) }),
          kit.icon({ name = "Complete", active = false, sprite = art("check", 96),
            rect = kit.rect({ 1, 1 }, { 10, 10 }, { 96, 96 }, { 1, 1 }) }),
          {
            name = "NewCount",
            active = false,
            rect = kit.rect({ 0, 1 }, { -14, 14 }, { 180, 64 }, { 0, 1 }),
            -- A solid face: the glassy counter pill would dull the red to a dark smudge.
            image = { sprite = sprites.button, type = "sliced", color = palette.danger, raycast = false },
            children = { kit.label({ name = "Label", text = "", size = 28, bold = true, color = palette.onColor }) },
          },
        },
      },
      kit.label({ name = "Name", text = "", size = font.body, bold = true, color = palette.onColor, outline = 4,
        outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, 120 }, { 400, 64 }, { 0.5, 0 }) }),
      {
        name = "Progress",
        rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 240, 72 }, { 0.5, 0 }),
        image = { sprite = sprites.pill, type = "sliced", color = palette.glass, raycast = false },
        children = {
          kit.icon({ name = "Icon", sprite = art("sticker_1001", 64),
            rect = kit.rect({ 0, 0.5 }, { 8, 0 }, { 60, 60 }, { 0, 0.5 }) }),
          kit.label({ name = "Label", text = "0/12", size = font.small, bold = true, color = palette.onColor,
            rect = kit.rect("fill", { 30, 2 }, { -70, 0 }) }),
        },
      },
      kit.label({ name = "LockNote", active = false, text = "", size = 28, color = palette.gold, bold = true,
        rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 400, 72 }, { 0.5, 0 }) }),
    },
  }
end

-- A shelf row: two books side by side.
local row = {
  name = "Row",
  rect = kit.rect({ 0, 1 }, { 0, 0 }, { CARD_WIDTH, BOOK[2] + spacing.m }, { 0.5, 1 }),
  element = { preferredHeight = BOOK[2] + spacing.m },
  layout = { kind = "horizontal", spacing = spacing.l, align = "center", expandWidth = false, expandHeight = false },
  components = { { type = "UIStickersBookParentItem" } },
  children = { book(1), book(2) },
}

local shelf = {
  name = "Shelf",
  active = false,
  rect = kit.rect("fill", { 0, -60 }, { 0, -700 }),
  children = {
    {
      name = "Books",
      rect = kit.rect("fill"),
      image = { color = "#ffffff01" },
      mask = "rect",
      scroll = { content = "Content", vertical = true, movement = "elastic" },
      children = {
        {
          name = "Content",
          rect = { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, pos = { 0, 0 }, size = { 0, 0 } },
          layout = { kind = "vertical", spacing = spacing.m, padding = { 0, 0, spacing.l, spacing.l },
            align = "center", expandHeight = false, expandWidth = false },
          fit = { vertical = "preferred" },
        },
      },
    },
    { name = "Templates", active = false, rect = kit.rect("fill"), children = { row } },
  },
}

--- The tab page at `rect` in the home page's panel.
function books.page(rect)
  return kit.page({
    name = "BooksPage",
    rect = rect,
    background = false,
    title = "Album",
    components = kit.scripted("UIBooksPagePresenter", "Game/Home/BooksPage"),
    children = { locked, ready, shelf },
  })
end

return books
