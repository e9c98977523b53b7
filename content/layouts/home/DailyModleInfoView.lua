-- The daily mode's information: a window listing today's modes, each with its picture
-- and its rules. The script copies the hidden row template once for each mode.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing
local art = theme.homeArt

local ROW_HEIGHT = 180

local rowTemplate = {
  name = "ItemTemplate",
  active = false,
  rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, ROW_HEIGHT }, { 0.5, 1 }),
  element = { preferredHeight = ROW_HEIGHT },
  image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
  components = { { type = "UIDailyModeInfoItem" } },
  children = {
    kit.picture({ name = "Picture", sprite = art("icon_mode_401", 128),
      rect = kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 140, 140 }, { 0, 0.5 }) }),
    kit.label({ name = "Text", text = "", size = font.small, align = "left", color = palette.ink,
      rect = kit.rect("fill", { 90, 0 }, { -220, -2 * spacing.s }) }),
  },
}

local window = kit.popup({
  name = "DailyModleInfoView",
  title = "Daily Mode",
  width = 900,
  height = 900,
  order = 350,
  children = {
    kit.label({ name = "Note", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 780, 60 }, { 0.5, 1 }) }),
    kit.list({ name = "Modes", rect = kit.rect({ 0.5, 0 }, { 0, 180 }, { 800, 560 }, { 0.5, 0 }),
      items = { rowTemplate } }),
    kit.button({ name = "CloseButton", text = "OK", color = palette.primary,
      rect = kit.rect({ 0.5, 0 }, { 0, spacing.l }, { 320, 110 }, { 0.5, 0 }) }),
  },
})
-- The dimmed screen around the window closes it too.
table.insert(window.children, 1, { name = "OutClose", rect = kit.rect("fill"), image = { color = "#00000001" },
  button = { normalColor = "#ffffff", pressedColor = "#ffffff" } })
window.components = kit.scripted("UIMainDailModeInfoView", "Game/Home/DailyModeInfo")
return window
