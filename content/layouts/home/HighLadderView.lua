-- The cup road: every step with the cups it needs and its prizes, and for each step
-- its state (claim, claimed, or still to reach). The script copies the row template
-- once a step into the list.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites
local art = theme.homeArt

local ROW_HEIGHT = 150

local row = {
  name = "Row",
  rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, ROW_HEIGHT }, { 0.5, 1 }),
  element = { preferredHeight = ROW_HEIGHT },
  image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt },
  children = {
    kit.icon({ name = "Cup", sprite = art("cup", 96),
      rect = kit.rect({ 0, 0.5 }, { spacing.m, 0 }, { 84, 84 }, { 0, 0.5 }) }),
    kit.label({ name = "Cups", text = "", size = font.body, bold = true, align = "left",
      rect = kit.rect({ 0, 0.5 }, { 120, 0 }, { 140, 80 }, { 0, 0.5 }) }),
    {
      name = "Prizes",
      rect = kit.rect({ 0, 0.5 }, { 260, 0 }, { 300, 110 }, { 0, 0.5 }),
      layout = { kind = "horizontal", spacing = 16, align = "middle-left", expandWidth = false, expandHeight = false },
    },
    kit.button({ name = "ClaimButton", text = "Claim", color = palette.success, size = 36, active = false,
      rect = kit.rect({ 1, 0.5 }, { -spacing.m, 0 }, { 200, 96 }, { 1, 0.5 }) }),
    kit.label({ name = "Claimed", text = "Claimed ✓", size = font.small, bold = true, color = palette.success,
      rect = kit.rect({ 1, 0.5 }, { -spacing.m, 0 }, { 200, 80 }, { 1, 0.5 }) }),
    kit.icon({ name = "Lock", sprite = art("lock", 96),
      rect = kit.rect({ 1, 0.5 }, { -70, 0 }, { 76, 76 }, { 1, 0.5 }) }),
  },
}

local prize = {
  name = "Prize",
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 90, 100 }),
  element = { preferredWidth = 90, preferredHeight = 100 },
  children = {
    kit.icon({ name = "Icon", sprite = art("icon_coin", 96),
      rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 76, 76 }, { 0.5, 1 }) }),
    kit.label({ name = "Count", text = "", size = 26, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 0 }, { 0, 0 }, { 100, 30 }, { 0.5, 0 }) }),
  },
}

local dialog = kit.popup({
  name = "HighLadderView",
  title = "Cup Road",
  width = 960,
  height = 1300,
  order = 420,
  children = {
    kit.label({ name = "Best", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 800, 50 }, { 0.5, 1 }) }),
    kit.list({ name = "Steps", rect = kit.rect("fill", { 0, -40 }, { -2 * spacing.l, -300 }), items = {} }),
    kit.iconButton({ name = "CloseButton", sprite = art("close", 96),
      rect = kit.rect({ 1, 1 }, { 20, 20 }, { 96, 96 }, { 1, 1 }) }),
    { name = "Templates", active = false, rect = kit.rect("fill"), children = { row, prize } },
  },
})
dialog.components = kit.scripted("UIHighLadderViewNew", "Game/Home/HighLadder")
return dialog
