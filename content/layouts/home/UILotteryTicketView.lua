-- The lottery: the tickets held, the prizes on offer, the time left and the two
-- exchanges. The information panel lists both prize lists by grade; the scratch card
-- covers the popup while a card is opened. Rows of hidden sample pictures give the
-- grade, card and close-button pictures the view switches between.
local kit = require("layouts.kit")
local prizeViews = require("layouts.rewards.prize_views")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites
local art = theme.homeArt

local WIDTH, HEIGHT = 920, 1240

local function clip(name, length, curves)
  return { name = name, length = length, wrap = "once", curves = curves or {} }
end

local function pulse(path, from, peak)
  return kit.scaleCurves(path, { { 0, from }, { 0.15, peak }, { 0.3, 1 } })
end

-- A row of hidden sample images: the view takes their pictures in order.
local function frames(name, list)
  local children = {}
  for i, sprite in ipairs(list) do
    children[i] = { name = tostring(i - 1), rect = kit.rect(), image = { sprite = sprite, raycast = false } }
  end
  return { name = name, rect = kit.rect(), children = children }
end

local function gradeSprites(first, last, step)
  local list = {}
  for grade = first, last, step do list[#list + 1] = art("GradeBack_" .. grade, 256) end
  return list
end

local function exchange(name, caption, color, x)
  local button = kit.button({ name = name, text = "", color = color,
    rect = kit.rect({ 0.5, 0 }, { x, 70 }, { 380, 150 }, { 0.5, 0 }) })
  local children = button.children
  children[#children + 1] = kit.label({ name = "Caption", text = caption, size = font.body, bold = true,
    color = palette.onColor, outline = 3, outlineColor = palette.shadow,
    rect = kit.rect({ 0.5, 1 }, { 0, -12 }, { 360, 60 }, { 0.5, 1 }) })
  children[#children + 1] = kit.label({ name = "Glyph", text = "🎟", size = 54,
    rect = kit.rect({ 0.5, 0 }, { -50, 14 }, { 70, 70 }, { 0.5, 0 }) })
  children[#children + 1] = kit.label({ name = "Cost", text = "", size = font.body, bold = true,
    color = palette.onColor, outline = 3, outlineColor = palette.shadow,
    rect = kit.rect({ 0.5, 0 }, { 30, 14 }, { 100, 70 }, { 0.5, 0 }) })
  children[#children + 1] = kit.badge({ pos = { -10, -10 } })
  return button
end

-- One prize row of the information panel (`UILotteryTicketItemView`).
local row = {
  name = "Row",
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 190, 250 }),
  element = { preferredWidth = 190, preferredHeight = 250 },
  image = { sprite = art("GradeBack_0", 256), raycast = false },
  components = { { type = "UILotteryTicketItemView" } },
  children = {
    prizeViews.reward("Reward", 150),
    kit.picture({ name = "Level", sprite = sprites.pill, rect = kit.rect({ 0.5, 1 }, { 0, 10 }, { 120, 44 },
      { 0.5, 1 }) }),
    kit.label({ name = "Count", text = "", size = font.small, bold = true, color = palette.onColor, outline = 3,
      outlineColor = palette.shadow, rect = kit.rect({ 0.5, 0 }, { 0, 8 }, { 180, 50 }, { 0.5, 0 }) }),
    {
      name = "Frames",
      active = false,
      rect = kit.rect(),
      children = {
        frames("Backs", gradeSprites(0, 3, 1)),
        frames("Levels", gradeSprites(3, 0, -1)),
        { name = "Glow", rect = kit.rect("fill", { 0, 0 }, { 24, 24 }),
          image = { sprite = sprites.pill, type = "sliced", color = "#ffd23f66", raycast = false } },
      },
    },
  },
}
row.children[1].active = true

local function rewardList(name, title, y)
  return {
    name = name .. "Band",
    rect = kit.rect({ 0.5, 1 }, { 0, y }, { 820, 360 }, { 0.5, 1 }),
    image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
    children = {
      kit.label({ name = "Title", text = title, size = font.body, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 1 }, { 0, -8 }, { 780, 56 }, { 0.5, 1 }) }),
    },
  }
end

local function list(name, y)
  return { name = name, rect = kit.rect({ 0.5, 1 }, { 0, y }, { 820, 270 }, { 0.5, 1 }),
    layout = { kind = "horizontal", spacing = 12, align = "center", expandWidth = false,
      expandHeight = false } }
end

local info = {
  name = "Info",
  active = false,
  rect = kit.rect("fill"),
  image = { color = palette.dim },
  clips = { clip("Default", 0.3, pulse("Window", 0.8, 1.04)) },
  children = {
    kit.panel({ name = "Window", rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 900, 1000 }), children = {
      kit.label({ name = "Title", text = "Prizes", size = font.heading, bold = true,
        rect = kit.rect({ 0.5, 1 }, { 0, -30 }, { 800, 80 }, { 0.5, 1 }) }),
      rewardList("Big", "Big exchange", -140),
      list("Big", -200),
      rewardList("Small", "Small exchange", -540),
      list("Small", -600),
      kit.iconButton({ name = "InfoClose", sprite = art("close", 96),
        rect = kit.rect({ 1, 1 }, { 20, 20 }, { 96, 96 }, { 1, 1 }) }),
    } }),
  },
}

local redeem = {
  name = "Redeem",
  active = false,
  rect = kit.rect("fill"),
  image = { color = palette.dim },
  clips = { clip("Default", 0.3, pulse("Card", 1, 1.1)) },
  children = {
    {
      name = "Card",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 60 }, { 640, 800 }),
      image = { sprite = art("GradeBack_2", 256), raycast = false },
      clips = { clip("Idle", 0.1), clip("Default", 0.4, pulse("Rank", 0.2, 1.2)) },
      children = {
        { name = "Glow", active = false, rect = kit.rect("fill", { 0, 0 }, { 60, 60 }),
          image = { sprite = sprites.pill, type = "sliced", color = "#ffd23f88", raycast = false } },
        kit.label({ name = "Glyph", text = "🎟", size = 200, rect = kit.rect({ 0.5, 0.5 }, { 0, 120 }, { 300, 300 }) }),
        { name = "Rank", rect = kit.rect({ 0.5, 0.5 }, { 0, -120 }, { 420, 200 }),
          image = { sprite = art("GradeBack_0", 256), preserveAspect = true, raycast = false } },
        kit.button({ name = "TapToOpen", text = "Tap to scratch", color = palette.success,
          rect = kit.rect({ 0.5, 0 }, { 0, 50 }, { 440, 130 }, { 0.5, 0 }) }),
      },
    },
    kit.iconButton({ name = "RedeemClose", sprite = art("close", 96),
      rect = kit.rect({ 0.5, 0.5 }, { 300, 440 }, { 100, 100 }) }),
  },
}

local dialog = kit.popup({
  name = "UILotteryTicketView",
  title = "Lucky Tickets",
  width = WIDTH,
  height = HEIGHT,
  order = 380,
  children = {
    kit.label({ name = "EndTime", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 1 }, { 0, -110 }, { 820, 50 }, { 0.5, 1 }) }),
    {
      name = "Tickets",
      rect = kit.rect({ 0.5, 1 }, { 0, -180 }, { 420, 140 }, { 0.5, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = palette.gold, raycast = false },
      children = {
        kit.label({ name = "Glyph", text = "🎟", size = 86,
          rect = kit.rect({ 0, 0.5 }, { 20, 0 }, { 130, 130 }, { 0, 0.5 }) }),
        kit.label({ name = "Value", text = "0", size = font.title, bold = true, color = palette.ink,
          rect = kit.rect({ 1, 0.5 }, { -30, 0 }, { 220, 120 }, { 1, 0.5 }) }),
      },
    },
    kit.label({ name = "Hint", text = "Win battles to earn tickets, then trade them for a scratch card",
      size = font.small, color = palette.ink, rect = kit.rect({ 0.5, 1 }, { 0, -340 }, { 820, 90 }, { 0.5, 1 }) }),
    {
      name = "Prizes",
      rect = kit.rect({ 0.5, 0.5 }, { 0, -20 }, { 820, 300 }),
      image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
      children = {
        { name = "List", rect = kit.rect("fill"),
          layout = { kind = "horizontal", spacing = 24, align = "center", expandWidth = false,
            expandHeight = false } },
      },
    },
    kit.button({ name = "InfoButton", text = "All prizes", color = palette.secondary,
      rect = kit.rect({ 0.5, 0 }, { 0, 250 }, { 360, 100 }, { 0.5, 0 }) }),
    exchange("Exchange5", "Small card", palette.primary, -200),
    exchange("Exchange10", "Big card", palette.danger, 200),
    kit.closeButton(),
  },
})
dialog.clips = { clip("Close", 0.2) }
dialog.components = kit.scripted("UILotteryTicketView", "Game/Home/Shop/LotteryTicket")
local templates = {
  name = "Templates",
  active = false,
  rect = kit.rect("fill"),
  children = {
    prizeViews.reward("Reward", 180),
    row,
    frames("Ranks", gradeSprites(3, 0, -1)),
    frames("CardBacks", { art("GradeBack_2", 256), art("GradeBack_3", 256) }),
    frames("CloseBacks", { art("close", 96), art("close", 96) }),
  },
}
dialog.children[#dialog.children + 1] = templates
dialog.children[#dialog.children + 1] = info
dialog.children[#dialog.children + 1] = redeem
return dialog
