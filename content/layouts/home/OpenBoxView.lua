-- The box view: a bought or granted box, opened with a tap; what came out shows in a
-- row with its counts, and "Collect" takes it. Its script runs the opening.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt
local box = require("layouts.home.box")

-- One prize of the row: its picture and its count.
local prize = {
  name = "PrizeTemplate",
  active = false,
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 200, 240 }),
  element = { preferredWidth = 200, preferredHeight = 240 },
  image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
  children = {
    kit.picture({ name = "Icon", sprite = art("icon_coin", 160), rect = kit.rect({ 0.5, 1 }, { 0, -16 }, { 150, 150 },
      { 0.5, 1 }) }),
    kit.label({ name = "Count", text = "", size = font.body, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 0 }, { 0, 10 }, { 190, 56 }, { 0.5, 0 }) }),
  },
}

return {
  name = "OpenBoxView",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 380 },
  image = { color = palette.dim },
  components = kit.scripted("UIOpenBoxView", "Game/Home/OpenBox", { _hideMainUI = false }),
  children = {
    kit.label({ name = "Title", text = "", size = font.title, bold = true, color = palette.gold, outline = 5,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0.5 }, { 0, 520 }, { 900, 110 }) }),
    box("BoxButton", kit.rect({ 0.5, 0.5 }, { 0, 120 }, { 420, 420 }), {
      image = { color = "#ffffff00" },
      button = { normalColor = "#ffffff", pressedColor = "#e8e8ff" },
    }),
    kit.label({ name = "Hint", text = "", size = font.body, color = palette.onColor,
      rect = kit.rect({ 0.5, 0.5 }, { 0, -170 }, { 800, 70 }) }),
    {
      name = "Prizes",
      active = false,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 120 }, { 960, 260 }),
      layout = { kind = "horizontal", spacing = spacing.m, align = "center", expandWidth = false,
        expandHeight = false },
      children = { prize },
    },
    kit.button({ name = "CollectButton", text = "Collect", active = false, color = palette.success,
      rect = kit.rect({ 0.5, 0.5 }, { 0, -330 }, { 420, 130 }) }),
  },
}
