-- The cup road: the seasons of the cup ladder first, then every step with the cups it
-- needs and its prizes, and for each step its state (claim, claimed, or still to
-- reach). The script copies the templates into the list.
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

-- A season of the cup ladder: its title and the cups it opens at, its prize, a bar of
-- the player's way there, and a gift button that shows what the season brings. It
-- opens (the lit look) once the player's best cups reach it.
local SEASON_BAR = 520
local season = {
  name = "SeasonItem",
  rect = kit.rect({ 0, 1 }, { 0, 0 }, { 0, 220 }, { 0.5, 1 }),
  element = { preferredHeight = 220 },
  components = kit.scripted("UILengerItemBaseView", "Game/Home/SeasonLadderItem"),
  children = {
    { name = "Closed", rect = kit.rect("fill"),
      image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false } },
    { name = "Open", active = false, rect = kit.rect("fill"),
      image = { sprite = sprites.row, type = "sliced", color = "#ffe9a8", raycast = false } },
    kit.label({ name = "Title", text = "", size = font.body, bold = true, align = "left",
      rect = kit.rect({ 0, 1 }, { spacing.m, -14 }, { 560, 60 }, { 0, 1 }) }),
    kit.label({ name = "Cups", text = "", size = font.small, align = "left", color = palette.inkSoft,
      rect = kit.rect({ 0, 1 }, { spacing.m, -74 }, { 560, 44 }, { 0, 1 }) }),
    {
      name = "Slider",
      rect = kit.rect({ 0, 0 }, { spacing.m, 40 }, { SEASON_BAR, 30 }, { 0, 0 }),
      image = { sprite = sprites.button, type = "sliced", color = "#0b0a26", raycast = false },
      children = {
        { name = "Fill", rect = { anchorMin = { 0, 0 }, anchorMax = { 0, 1 }, pivot = { 0, 0.5 }, pos = { 0, 0 },
          size = { 1, 0 } },
          image = { sprite = sprites.button, type = "sliced", color = palette.gold, raycast = false } },
        kit.label({ name = "Value", text = "", size = 24, bold = true, color = palette.onColor,
          rect = kit.rect("fill") }),
      },
    },
    {
      name = "Prizes",
      rect = kit.rect({ 1, 0.5 }, { -200, 0 }, { 200, 110 }, { 1, 0.5 }),
      layout = { kind = "horizontal", spacing = 16, align = "middle-right", expandWidth = false, expandHeight = false },
    },
    kit.button({ name = "SeasonGiftButton", text = "🎁", color = palette.gem, size = 44,
      rect = kit.rect({ 1, 0.5 }, { -spacing.m, 0 }, { 110, 96 }, { 1, 0.5 }) }),
    {
      name = "PrizeView",
      active = false,
      -- Over the bar, inside the item: the list's next rows would cover it below.
      rect = kit.rect({ 0, 0 }, { spacing.s, 10 }, { 600, 110 }, { 0, 0 }),
      image = { sprite = sprites.panel, type = "sliced", color = palette.night },
      children = { kit.label({ name = "Info", text = "", size = font.small, color = palette.onColor,
        wrap = true, rect = kit.rect("fill", { 0, 0 }, { -2 * spacing.s, -spacing.s }) }) },
    },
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
    kit.closeButton(),
    { name = "Templates", active = false, rect = kit.rect("fill"), children = { season, row, prize } },
  },
})
dialog.components = kit.scripted("UIHighLadderViewNew", "Game/Home/HighLadder")
return dialog
