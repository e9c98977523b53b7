-- The season pass: the season's name and countdown, the stars to the next level, the
-- premium track's unlock, and a list of levels, each with its free and its premium
-- prize and their claims. The header and the levels scroll as one (the outer list
-- gives way to the inner one); a tap on a prize previews it in the strip at the bottom.
local kit = require("layouts.kit")
local prizeViews = require("layouts.rewards.prize_views")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local WIDTH, HEIGHT = 1000, 1720
local ROW_HEIGHT = 200
local PRIZE = 120

-- One prize of a level: its icon (or perk view) over its count, a claim button and a
-- tick once claimed; the premium side also holds the privilege marker and a lock.
local function prizeSide(name, x, color, premium)
  local children = {
    { name = "Back", rect = kit.rect("fill"), image = { sprite = sprites.row, type = "sliced", color = color,
      raycast = false } },
    { name = "Icon", rect = kit.rect({ 0.5, 0.5 }, { -70, 12 }, { PRIZE, PRIZE }),
      image = { preserveAspect = true }, button = { normalColor = "#ffffff", pressedColor = "#d0d0e0" } },
    prizeViews.perk("Perk", PRIZE, false),
    kit.label({ name = "Count", text = "", size = font.small, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 0 }, { -70, 6 }, { 200, 40 }, { 0.5, 0 }) }),
    kit.button({ name = "Claim", text = "Claim", color = palette.success, size = 30, active = false,
      rect = kit.rect({ 1, 0.5 }, { -12, 0 }, { 150, 84 }, { 1, 0.5 }) }),
    kit.label({ name = "Done", text = "✓", size = font.heading, bold = true, color = palette.success,
      rect = kit.rect({ 1, 0.5 }, { -40, 0 }, { 90, 90 }, { 1, 0.5 }) }),
  }
  children[3].rect = kit.rect({ 0.5, 0.5 }, { -70, 12 }, { PRIZE, PRIZE })
  if premium then
    children[#children + 1] = kit.label({ name = "Privilege", text = "👑", size = 72, active = false,
      rect = kit.rect({ 0.5, 0.5 }, { -70, 0 }, { 140, 140 }) })
    children[#children + 1] = kit.icon({ name = "Lock", sprite = art("lock", 96),
      rect = kit.rect({ 1, 0.5 }, { -40, 0 }, { 72, 72 }, { 1, 0.5 }) })
  end
  return { name = name, rect = kit.rect({ 0, 0.5 }, { x, 0 }, { 380, ROW_HEIGHT - 24 }, { 0, 0.5 }),
    children = children }
end

local row = {
  name = "Row",
  rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, ROW_HEIGHT }, { 0.5, 1 }),
  element = { preferredHeight = ROW_HEIGHT },
  components = { { type = "UISeasonPassIteamPrize" } },
  children = {
    { name = "Index", rect = kit.rect({ 0, 0.5 }, { 20, 0 }, { 120, 120 }, { 0, 0.5 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.secondary, raycast = false },
      children = { kit.label({ name = "Text", text = "", size = font.heading, bold = true, color = palette.onColor,
        outline = 3, outlineColor = palette.shadow }) } },
    kit.label({ name = "First", text = "⭐", size = 72, active = false,
      rect = kit.rect({ 0, 0.5 }, { 20, 0 }, { 120, 120 }, { 0, 0.5 }) }),
    prizeSide("Free", 160, palette.surfaceAlt, false),
    prizeSide("Pay", 560, "#fff2cc", true),
  },
}

local emote = {
  name = "Emote",
  active = false,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { PRIZE, PRIZE }),
  components = { { type = "UIExpressionImgItem" } },
  children = { { name = "Image", rect = kit.rect("fill"), image = { preserveAspect = true, raycast = false } } },
}

local header = {
  name = "Header",
  rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { WIDTH - 60, 300 }, { 0.5, 1 }),
  children = {
    kit.label({ name = "Season", text = "", size = font.body, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 1 }, { 0, -10 }, { 900, 56 }, { 0.5, 1 }) }),
    kit.label({ name = "Ends", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -70 }, { 900, 44 }, { 0.5, 1 }) }),
    kit.label({ name = "Stars", text = "", size = font.small, bold = true, color = palette.primary,
      rect = kit.rect({ 0, 1 }, { 20, -130 }, { 520, 50 }, { 0, 1 }) }),
    -- The dark glass track; its fills are bright pictures, which a tint shows as they are.
    { name = "Progress", rect = kit.rect({ 0, 1 }, { 20, -190 }, { 520, 40 }, { 0, 1 }),
      image = { sprite = sprites.pill, type = "sliced", color = palette.surfaceAlt, raycast = false },
      components = { { type = "UISeasonSliderview" } },
      children = {
        { name = "Back", rect = kit.rect({ 0, 0 }, { 0, 0 }, { 520, 0 }, { 0, 0 }),
          image = { sprite = sprites.button, type = "sliced", color = "#ffd23f80", raycast = false } },
        { name = "Front", rect = kit.rect({ 0, 0 }, { 0, 0 }, { 520, 0 }, { 0, 0 }),
          image = { sprite = sprites.button, type = "sliced", color = palette.gold, raycast = false } },
      } },
    kit.button({ name = "Unlock", text = "Premium · 500", color = palette.gem, size = 34,
      rect = kit.rect({ 1, 1 }, { -20, -120 }, { 360, 110 }, { 1, 1 }) }),
    kit.label({ name = "Premium", text = "Premium unlocked 👑", size = font.small, bold = true, active = false,
      color = palette.gem, rect = kit.rect({ 1, 1 }, { -20, -140 }, { 380, 60 }, { 1, 1 }) }),
    -- The two tracks' names over their columns of the rows below.
    kit.label({ name = "FreeTrack", text = "Free", size = font.small, bold = true, color = palette.inkSoft,
      rect = kit.rect({ 0, 0 }, { 130, 0 }, { 380, 50 }, { 0, 0 }) }),
    kit.label({ name = "PremiumTrack", text = "Premium", size = font.small, bold = true, color = palette.inkSoft,
      rect = kit.rect({ 0, 0 }, { 530, 0 }, { 380, 50 }, { 0, 0 }) }),
  },
}

local levels = {
  name = "Levels",
  rect = kit.rect({ 0.5, 1 }, { 0, -310 }, { WIDTH - 60, 1200 }, { 0.5, 1 }),
  image = { color = "#ffffff01" },
  mask = "rect",
  components = { { type = "UISeasonPassChildScrollRect", horizontal = false } },
  children = {
    { name = "Content", rect = { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, pos = { 0, 0 },
      size = { 0, 0 } },
      layout = { kind = "vertical", spacing = spacing.s, padding = { 0, 0, 0, 0 }, expandHeight = false },
      fit = { vertical = "preferred" } },
  },
}

local strip = {
  name = "Strip",
  rect = kit.rect({ 0.5, 0 }, { 0, 24 }, { WIDTH - 60, 220 }, { 0.5, 0 }),
  mask = "rect",
  image = { color = "#ffffff01", raycast = false },
  components = { { type = "UISeasonPassDownPopView" } },
  children = {
    { name = "Bg", rect = kit.rect({ 0.5, 0 }, { 0, -300 }, { WIDTH - 60, 200 }, { 0.5, 0 }),
      image = { sprite = sprites.panel, type = "sliced", color = palette.night },
      button = { normalColor = "#ffffff", pressedColor = "#d8d8e8" },
      children = {
        { name = "Prize", rect = kit.rect({ 0, 0.5 }, { 30, 0 }, { 160, 160 }, { 0, 0.5 }),
          image = { preserveAspect = true, raycast = false } },
        kit.label({ name = "Name", text = "", size = font.body, bold = true, color = palette.onColor, align = "left",
          rect = kit.rect({ 0, 0.5 }, { 220, 20 }, { 680, 70 }, { 0, 0.5 }) }),
        kit.label({ name = "Skin", text = "", size = font.small, color = palette.gold, align = "left", active = false,
          rect = kit.rect({ 0, 0.5 }, { 220, -40 }, { 680, 50 }, { 0, 0.5 }) }),
      } },
    emote,
  },
}

local dialog = kit.popup({
  name = "SeasonPassView",
  title = "Season Pass",
  width = WIDTH,
  height = HEIGHT,
  order = 380,
  children = {
    {
      name = "Outer",
      rect = kit.rect("fill", { 0, -70 }, { 0, -140 }),
      image = { color = "#ffffff01" },
      mask = "rect",
      components = { { type = "UISeasonPassParentScrollRect", horizontal = false } },
      children = {
        { name = "Content", rect = { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { 0.5, 1 }, pos = { 0, 0 },
          size = { 0, 1600 } }, children = { header, levels } },
      },
    },
    strip,
    kit.closeButton(),
    { name = "Templates", active = false, rect = kit.rect("fill"), children = { row, emote } },
  },
})
dialog.components = kit.scripted("LUAPopupWindow", "Game/Season/SeasonPass")
return dialog
