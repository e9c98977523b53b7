-- The win streak: the ladder of prizes by wins in a row, the bar of the wins so far,
-- the prize to claim now, the lost battles (three lock the streak until it is unlocked
-- for coins) and the time left. Each part is a view of its own with its script.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites

local WIDTH, HEIGHT = 960, 1500
local STEP_WIDTH = 168

local function scripted(viewType, path, node)
  node.components = kit.scripted(viewType, path)
  return node
end

-- One step of the ladder: the prize, the wins it needs, and whether it is claimed or next.
local step = scripted("UIWinProgressItem", "Game/Season/WinStreakStep", {
  name = "Step",
  rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { STEP_WIDTH, 260 }, { 0, 0.5 }),
  element = { preferredWidth = STEP_WIDTH, preferredHeight = 260 },
  children = {
    { name = "Back", rect = kit.rect("fill"), image = { sprite = sprites.row, type = "sliced",
      color = palette.surfaceAlt, raycast = false } },
    { name = "Now", active = false, rect = kit.rect("fill", { 0, 0 }, { 12, 12 }),
      image = { sprite = sprites.row, type = "sliced", color = palette.gold, raycast = false } },
    { name = "Icon", rect = kit.rect({ 0.5, 1 }, { 0, -24 }, { 110, 110 }, { 0.5, 1 }),
      image = { preserveAspect = true, raycast = false } },
    kit.label({ name = "Count", text = "", size = font.small, bold = true, color = palette.ink,
      rect = kit.rect({ 0.5, 1 }, { 0, -140 }, { 160, 40 }, { 0.5, 1 }) }),
    kit.label({ name = "Wins", text = "", size = 28, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 0 }, { 0, 14 }, { 160, 40 }, { 0.5, 0 }) }),
    kit.label({ name = "Got", text = "✓", size = font.heading, bold = true, color = palette.success, active = false,
      rect = kit.rect({ 1, 1 }, { -6, -6 }, { 60, 60 }, { 1, 1 }) }),
  },
})

local dialog = kit.popup({
  name = "UIVictoryPresenter",
  title = "Win Streak",
  width = WIDTH,
  height = HEIGHT,
  order = 380,
  children = {
    kit.label({ name = "Time", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -120 }, { 860, 50 }, { 0.5, 1 }) }),
    kit.label({ name = "Hint", text = "Win battles in a row to climb the ladder", size = font.small,
      color = palette.ink, rect = kit.rect({ 0.5, 1 }, { 0, -180 }, { 860, 50 }, { 0.5, 1 }) }),
    {
      name = "Ladder",
      rect = kit.rect({ 0.5, 1 }, { 0, -250 }, { WIDTH - 60, 280 }, { 0.5, 1 }),
      layout = { kind = "horizontal", spacing = 12, align = "center", expandWidth = false,
        expandHeight = false },
    },
    scripted("UIWinStreakProgress", "Game/Season/WinStreakProgress", {
      name = "Progress",
      rect = kit.rect({ 0.5, 1 }, { 0, -560 }, { WIDTH - 100, 44 }, { 0.5, 1 }),
      image = { sprite = sprites.pill, type = "sliced", color = palette.surfaceAlt, raycast = false },
      children = {
        -- A bright fill on the dark glass track, and light figures over both.
        { name = "Bar", rect = kit.rect({ 0, 0.5 }, { 0, 0 }, { 0, 44 }, { 0, 0.5 }),
          image = { sprite = sprites.button, type = "sliced", color = palette.primary, raycast = false } },
        kit.label({ name = "Value", text = "", size = 30, bold = true, color = palette.onColor, outline = 3,
          outlineColor = palette.shadow }),
      },
    }),
    scripted("UIWinStreakGetPrize", "Game/Season/WinStreakPrize", {
      name = "Prize",
      rect = kit.rect({ 0.5, 1 }, { 0, -640 }, { WIDTH - 100, 300 }, { 0.5, 1 }),
      children = {
        kit.panel({ name = "Card", rect = kit.rect("fill"), color = "#fff2cc" }),
        kit.label({ name = "Title", text = "Your prize", size = font.small, bold = true, color = palette.inkSoft,
          rect = kit.rect({ 0, 1 }, { 40, -20 }, { 400, 50 }, { 0, 1 }) }),
        { name = "Icon", rect = kit.rect({ 0, 0.5 }, { 60, -10 }, { 150, 150 }, { 0, 0.5 }),
          image = { preserveAspect = true, raycast = false } },
        kit.label({ name = "Count", text = "", size = font.body, bold = true, color = palette.ink, align = "left",
          rect = kit.rect({ 0, 0.5 }, { 240, -10 }, { 260, 60 }, { 0, 0.5 }) }),
        kit.button({ name = "Claim", text = "Claim", color = palette.success,
          rect = kit.rect({ 1, 0.5 }, { -40, -10 }, { 300, 120 }, { 1, 0.5 }) }),
        kit.label({ name = "Next", text = "", size = font.small, color = palette.inkSoft, active = false,
          rect = kit.rect({ 1, 0.5 }, { -40, -10 }, { 340, 100 }, { 1, 0.5 }) }),
      },
    }),
    scripted("UIWinStreakLosePnl", "Game/Season/WinStreakLose", {
      name = "Lose",
      rect = kit.rect({ 0.5, 1 }, { 0, -980 }, { WIDTH - 100, 300 }, { 0.5, 1 }),
      children = {
        kit.panel({ name = "Card", rect = kit.rect("fill"), color = palette.surfaceAlt }),
        kit.label({ name = "Wins", text = "", size = font.body, bold = true, color = palette.ink,
          rect = kit.rect({ 0.5, 1 }, { 0, -20 }, { 800, 56 }, { 0.5, 1 }) }),
        {
          name = "Hearts",
          rect = kit.rect({ 0.5, 0.5 }, { 0, -10 }, { 420, 110 }),
          layout = { kind = "horizontal", spacing = 30, align = "center", expandWidth = false,
            expandHeight = false },
          children = {
            kit.label({ name = "Heart1", text = "❤", size = 80, color = palette.danger,
              rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 110, 110 }), element = { preferredWidth = 110 } }),
            kit.label({ name = "Heart2", text = "❤", size = 80, color = palette.danger,
              rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 110, 110 }), element = { preferredWidth = 110 } }),
            kit.label({ name = "Heart3", text = "❤", size = 80, color = palette.danger,
              rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 110, 110 }), element = { preferredWidth = 110 } }),
          },
        },
        kit.label({ name = "Locked", text = "Three losses: the streak is locked", size = font.small, active = false,
          bold = true, color = palette.danger, rect = kit.rect({ 0.5, 0 }, { 0, 20 }, { 800, 50 }, { 0.5, 0 }) }),
      },
    }),
    kit.button({ name = "Unlock", text = "Unlock · 100", color = palette.gem, active = false,
      rect = kit.rect({ 0.5, 0 }, { 0, 60 }, { 460, 120 }, { 0.5, 0 }) }),
    kit.closeButton(),
    { name = "Templates", active = false, rect = kit.rect("fill"), children = { step } },
  },
})
dialog.components = kit.scripted("UIWinStreakView", "Game/Season/WinStreak")
return dialog
