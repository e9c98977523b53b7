-- The daily sign-in: a week of day cells, each with its prize, today's lit and the
-- signed ones ticked; a missed day offers its make-up for coins. Over them the week's
-- progress bar, under them the milestone cells (when the month has any) and the collect
-- button (and the advert button, shown when the week offers one); the close.
local kit = require("layouts.kit")
local prizeViews = require("layouts.rewards.prize_views")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites
local art = theme.homeArt

local WIDTH, HEIGHT = 960, 1200
local CELL_W, CELL_H = 200, 290

-- A day cell: its back (lit for today), the day's name, the prize, the tick and veil of
-- a signed day, and the make-up button of a missed one.
local function dayCell(day)
  local wide = day == 7
  local width = wide and 2 * CELL_W + 20 or CELL_W
  local row, column = day <= 4 and 0 or 1, day <= 4 and day - 1 or day - 5
  local x = -1.5 * (CELL_W + 20) + column * (CELL_W + 20)
  if wide then x = CELL_W + 20 end
  local prize = prizeViews.reward("Prize", 150)
  prize.rect = kit.rect({ 0.5, 0.5 }, { 0, wide and -30 or -10 }, { 150, 150 })
  return {
    name = "Day" .. day,
    rect = kit.rect({ 0.5, 1 }, { x, -row * (CELL_H + 24) }, { width, CELL_H }, { 0.5, 1 }),
    components = { { type = "UISignDayItemView" } },
    children = {
      { name = "Normal", rect = kit.rect("fill"), image = { sprite = sprites.row, type = "sliced",
        color = palette.surfaceAlt, raycast = false } },
      { name = "Selected", active = false, rect = kit.rect("fill"), image = { sprite = sprites.row, type = "sliced",
        color = "#ffe58a", raycast = false } },
      kit.label({ name = "DayText", text = "Day " .. day, size = font.small, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 1 }, { 0, -8 }, { width - 16, 44 }, { 0.5, 1 }) }),
      prize,
      { name = "Mask", active = false, rect = kit.rect("fill"), image = { sprite = sprites.row, type = "sliced",
        color = "#10103a70", raycast = false } },
      kit.icon({ name = "Check", active = false, sprite = art("check", 96),
        rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 110, 110 }) }),
      kit.label({ name = "Missed", active = false, text = "Missed", size = 26, bold = true, color = palette.danger,
        rect = kit.rect({ 0.5, 1 }, { 0, -50 }, { width - 16, 32 }, { 0.5, 1 }) }),
      kit.button({ name = "MakeUp" .. day, text = "100", icon = art("coin", 96), color = palette.secondary,
        size = 28, active = false, rect = kit.rect({ 0.5, 0 }, { 0, 6 }, { 184, 60 }, { 0.5, 0 }) }),
    },
  }
end

local days = {}
for day = 1, 7 do days[day] = dayCell(day) end

-- A milestone of signed days over the bar; the cells are copied from this one.
local target = {
  name = "Target",
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 130, 150 }),
  components = { { type = "UISignTargetView" } },
  children = {
    { name = "Normal", rect = kit.rect("fill"), image = { sprite = sprites.row, type = "sliced",
      color = palette.surfaceAlt, raycast = false } },
    { name = "Checked", active = false, rect = kit.rect("fill"), image = { sprite = sprites.row, type = "sliced",
      color = "#ffe58a", raycast = false } },
    kit.label({ name = "DayText", text = "", size = 24, bold = true, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -4 }, { 120, 32 }, { 0.5, 1 }) }),
    prizeViews.reward("Prize", 110),
  },
}
target.children[4].rect = kit.rect({ 0.5, 0 }, { 0, 4 }, { 110, 110 }, { 0.5, 0 })

local window = {
  name = "Window",
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { WIDTH, HEIGHT }),
  image = { sprite = sprites.panel, type = "sliced", color = palette.surface },
  children = {
    kit.label({ name = "Title", text = "Daily sign-in", size = font.heading, bold = true,
      rect = kit.rect({ 0.5, 1 }, { 0, -30 }, { 760, 70 }, { 0.5, 1 }) }),
    kit.label({ name = "Hint", text = "Sign in every day for a prize", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -104 }, { 800, 44 }, { 0.5, 1 }) }),
    -- The week's signed days against its length.
    { name = "Progress", rect = kit.rect({ 0.5, 1 }, { 0, -170 }, { 820, 44 }, { 0.5, 1 }),
      image = { sprite = sprites.row, type = "sliced", color = "#e2e6f7" },
      children = {
        { name = "Fill", rect = kit.inset(5), image = { sprite = sprites.row, type = "filled",
          fillMethod = "horizontal", fillAmount = 0, color = palette.gold, raycast = false } },
        kit.label({ name = "Count", text = "0 / 7", size = 28, bold = true, color = palette.ink,
          rect = kit.rect("fill") }),
      } },
    { name = "Targets", rect = kit.rect({ 0.5, 1 }, { 0, -864 }, { 820, 150 }, { 0.5, 1 }),
      layout = { kind = "horizontal", spacing = 20, align = "center", expandWidth = false, expandHeight = false } },
    { name = "Days", rect = kit.rect({ 0.5, 1 }, { 0, -240 }, { 860, 2 * CELL_H + 24 }, { 0.5, 1 }),
      children = days },
    kit.label({ name = "Signed", active = false, text = "Come back tomorrow for the next prize", size = font.small,
      bold = true, color = palette.success, rect = kit.rect({ 0.5, 0 }, { 0, 90 }, { 820, 50 }, { 0.5, 0 }) }),
    kit.button({ name = "SignCollect", text = "Collect", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 0, 50 }, { 460, 130 }, { 0.5, 0 }) }),
    kit.button({ name = "WatchAd", text = "▶ Watch", color = palette.primary, active = false,
      rect = kit.rect({ 1, 0 }, { -40, 50 }, { 280, 130 }, { 1, 0 }) }),
    kit.closeButton(30, 100),
    { name = "Templates", active = false, rect = kit.rect("fill"), children = { target } },
  },
}

return {
  name = "UISignPresenter",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 350 },
  image = { color = "#0b0a26b3" }, -- the background's fade, 0.7
  components = kit.scripted("UISignPresenter", "Game/Home/SignIn"),
  clips = { kit.popIn("Window"), kit.popOut("Window", 0.2) },
  children = { window },
}
