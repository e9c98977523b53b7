-- The home page's column of gift offer buttons, at the left below the social buttons:
-- a masked scroll view of side badges, an up and a down arrow, and the two markers the
-- column fits between (the top panel above it, the play area below it). The gift
-- manager makes one button from the template for each offer.
local kit = require("layouts.kit")
local badge = require("layouts.home.home_badge")
local theme = kit.theme
local palette = theme.palette
local art = theme.homeArt

local WIDTH, SPACING = 170, 14
-- One button slot: a badge with its caption, and the space below it.
local ITEM_HEIGHT = badge.SIZE + 44 + SPACING

local button = kit.hidden(badge("GiftButtonTemplate", "🎁", palette.secondary, "Deal", {
  kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.gold, outline = 3,
    outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, -badge.SIZE + 30 }, { WIDTH, 30 }, { 0.5, 1 }) }),
}))
button.components = kit.scripted("UIGiftButton", "Game/Home/Offers/GiftButton")

-- The card-select deal's own button: the hero on sale and the deal's time left. Its
-- script (Game/Home/Offers/CardSelectGift) copies it into the column while the deal runs.
local cardSelect = kit.hidden(badge("CardSelectGiftTemplate", "🃏", palette.gem, "Heroes", {
  kit.label({ name = "Time", text = "", size = 22, bold = true, color = palette.gold, outline = 3,
    outlineColor = palette.shadow, rect = kit.rect({ 0.5, 1 }, { 0, -badge.SIZE + 30 }, { WIDTH, 30 }, { 0.5, 1 }) }),
}))
cardSelect.components = { { type = "UICardSelecctGiftButton" } }

local function arrow(name, sprite, at)
  local node = kit.hidden(kit.iconButton({ name = name, sprite = art(sprite, 64),
    rect = kit.rect({ 0.5, at }, { 0, 0 }, { 80, 56 }, { 0.5, at }) }))
  return node
end

return {
  name = "GiftColumn",
  -- Stretched over the page's height; the column's own fit sets its top and bottom.
  rect = { anchorMin = { 0, 0 }, anchorMax = { 0, 1 }, pivot = { 0, 0.5 }, pos = { 24, 0 },
    size = { WIDTH, 0 } },
  components = { { type = "HomePageGiftView", itemHeight = ITEM_HEIGHT } },
  children = {
    -- Markers: the top panel's bottom edge (height + |y| below the top: just below the
    -- social buttons, which leaves room for two whole gift buttons) and the play area's
    -- top (|y| below the page's centre).
    { name = "TopMarker", rect = kit.rect({ 0, 1 }, { 0, -610 }, { 10, 300 }, { 0, 1 }) },
    { name = "ProgressMarker", rect = kit.rect({ 0, 0.5 }, { 0, -340 }, { 10, 10 }) },
    { name = "Notch", rect = kit.rect("fill"), components = { { type = "PLNotchRtsfm" } } },
    {
      name = "Scroll",
      rect = kit.rect("fill"),
      -- Only the buttons take touches: the empty column leaves the page's own buttons free.
      image = { color = "#ffffff01", raycast = false },
      mask = "rect",
      scroll = { content = "Content", vertical = true, horizontal = false, movement = "clamped" },
      children = {
        {
          name = "Content",
          -- Starts one slot up: the column's start moves it down by half its height and a slot.
          rect = { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, pos = { 0, ITEM_HEIGHT },
            size = { 0, 0 } },
          layout = { kind = "vertical", spacing = SPACING, align = "upper-center", expandWidth = false,
            expandHeight = false },
          fit = { vertical = "preferred" },
        },
      },
    },
    arrow("UpArrow", "arrow_up", 1),
    arrow("DownArrow", "arrow_down", 0),
    button,
    cardSelect,
  },
}
