-- The open sticker book: the book's name and the way back, one page at a time (the
-- arrows or a swipe turn it), and under it the book's progress and the new stickers
-- waiting to be dragged onto their places; once the book is full, its own prize.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local BAR_WIDTH = 640

local header = {
  name = "Header",
  rect = kit.band("top", 200),
  children = {
    kit.label({ name = "Title", text = "", size = font.title, bold = true, color = palette.onColor, outline = 5,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, 20 }, { 760, 110 }, { 0.5, 0 }) }),
    kit.iconButton({ name = "CloseBookButton", sprite = art("close", 110),
      rect = kit.rect({ 1, 0 }, { -30, 20 }, { 110, 110 }, { 1, 0 }) }),
  },
}

local pager = {
  name = "Pager",
  rect = kit.rect({ 0.5, 1 }, { 0, -1270 }, { 960, 110 }, { 0.5, 1 }),
  children = {
    kit.iconButton({ name = "PrevButton", sprite = art("arrow", 96),
      rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 110, 110 }, { 0, 0.5 }) }),
    kit.label({ name = "PageLabel", text = "", size = font.body, bold = true, color = palette.onColor, outline = 4,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 500, 90 }) }),
    kit.iconButton({ name = "NextButton", sprite = art("arrow_right", 96),
      rect = kit.rect({ 1, 0.5 }, { 0, 0 }, { 110, 110 }, { 1, 0.5 }) }),
  },
}

-- A new sticker in the tray, which the player drags onto the book.
local dragItem = {
  name = "DragItem",
  rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 170, 170 }, { 0.5, 0.5 }),
  element = { preferredWidth = 170, preferredHeight = 170 },
  image = { color = "#ffffff01" },
  button = { normalColor = "#ffffff", highlightedColor = "#f4f4f4", pressedColor = "#d0d0d0" },
  components = kit.scripted("UIStickersDragItem", "Game/Home/Album/StickerDrag"),
  clips = { kit.scaleClip("Default", 0.4, "Image", { { 0, 1.3 }, { 0.4, 1 } }, "once") },
  children = {
    kit.picture({ name = "Image", sprite = art("sticker_1001", 170), rect = kit.rect("fill") }),
    kit.icon({ name = "New", sprite = art("sticker_new", 56),
      rect = kit.rect({ 1, 1 }, { 6, 6 }, { 56, 56 }, { 1, 1 }) }),
  },
}

local progress = {
  name = "Progress",
  rect = kit.rect({ 0.5, 1 }, { 0, -30 }, { BAR_WIDTH + 160, 70 }, { 0.5, 1 }),
  components = kit.scripted("UIbookPageStickersProg", "Game/Home/Album/PageProgress",
    { _minWidth = 0, _maxWidth = BAR_WIDTH }),
  children = {
    kit.icon({ name = "Icon", sprite = art("sticker_1001", 80),
      rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 80, 80 }, { 0, 0.5 }) }),
    {
      name = "Bar",
      rect = kit.rect({ 0, 0.5 }, { 100, 0 }, { BAR_WIDTH, 44 }, { 0, 0.5 }),
      image = { sprite = sprites.row, type = "sliced", color = "#dfe4fb", raycast = false },
      children = {
        { name = "Fill", rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 0, 44 }, { 0, 0.5 }),
          image = { sprite = sprites.row, type = "sliced", color = palette.success, raycast = false } },
        kit.label({ name = "Label", text = "0/12", size = font.small, bold = true, color = palette.ink }),
      },
    },
  },
}

local bookPrize = {
  name = "AlbumComplete",
  active = false,
  rect = kit.rect({ 0.5, 0 }, { 0, 30 }, { 940, 150 }, { 0.5, 0 }),
  image = { sprite = sprites.row, type = "sliced", color = palette.gold, raycast = false },
  children = {
    kit.label({ name = "Title", text = "", size = font.small, bold = true, color = palette.ink, align = "left",
      rect = kit.rect({ 0, 0.5 }, { 30, 0 }, { 300, 60 }, { 0, 0.5 }) }),
    kit.icon({ name = "Icon", sprite = art("coin", 110),
      rect = kit.rect({ 0, 0.5 }, { 340, 0 }, { 110, 110 }, { 0, 0.5 }) }),
    kit.label({ name = "Count", text = "", size = font.body, bold = true, color = palette.ink, align = "left",
      rect = kit.rect({ 0, 0.5 }, { 460, 0 }, { 160, 60 }, { 0, 0.5 }) }),
    kit.button({ name = "BookClaimButton", text = "", color = palette.success, active = false,
      rect = kit.rect({ 1, 0.5 }, { -20, 0 }, { 260, 110 }, { 1, 0.5 }) }),
    kit.label({ name = "Claimed", active = false, text = "", size = font.small, bold = true, color = palette.success,
      rect = kit.rect({ 1, 0.5 }, { -20, 0 }, { 260, 110 }, { 1, 0.5 }) }),
  },
}

local bottom = {
  name = "Bottom",
  rect = kit.rect({ 0.5, 0 }, { 0, 30 }, { 1020, 480 }, { 0.5, 0 }),
  components = kit.scripted("UIBookBottomView", "Game/Home/Album/BookBottom"),
  children = {
    kit.panel({ name = "Panel", rect = kit.rect("fill"), color = palette.surface }),
    progress,
    kit.label({ name = "Hint", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -110 }, { 940, 70 }, { 0.5, 1 }) }),
    {
      name = "Tray",
      rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 960, 200 }, { 0.5, 0 }),
      layout = { kind = "horizontal", spacing = spacing.m, align = "center", expandWidth = false,
        expandHeight = false },
    },
    bookPrize,
    { name = "Templates", active = false, rect = kit.rect("fill"), children = { dragItem } },
  },
}

local view = {
  name = "UIOpenBookView",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 300 },
  image = { sprite = sprites.background },
  components = kit.scripted("UIOpenBookView", "Game/Home/Album/OpenBook"),
  children = {
    header,
    { name = "BookParent", rect = kit.rect({ 0.5, 1 }, { 0, -220 }, { 960, 1040 }, { 0.5, 1 }) },
    { name = "DragArea", rect = kit.rect("fill"), components = { { type = "UIBookDrugArea" } } },
    pager,
    bottom,
    -- Over everything while a request runs.
    { name = "Mask", active = false, rect = kit.rect("fill"), image = { color = "#00000001" } },
  },
}
return view
