-- The advert stage ladder: six stage cards in two rows of three, each with its number,
-- its prize, and a watch button; a lock over the stages still to come, a tick over the
-- ones taken, a glowing frame round the one that is ready. Under them the time to the
-- ladder's reset, shown once every stage is taken. The compiled popup finds its parts by
-- the names here; the four frame pictures under "Frames" are the active and idle
-- backgrounds it swaps.
local kit = require("layouts.kit")
local prizeViews = require("layouts.rewards.prize_views")
local theme = kit.theme
local palette, font, sprites = theme.palette, theme.font, theme.sprites
local art = theme.homeArt

local CARD = { 260, 400 }
local COLUMNS, GAP = 3, 30

-- The reward cell, placed as the card's prize (the popup fills and scales it).
local function prize()
  local cell = prizeViews.reward("Reward", 170)
  cell.rect = kit.rect({ 0.5, 1 }, { 0, -84 }, { 170, 170 }, { 0.5, 1 })
  cell.element = nil
  return cell
end

-- A pulse played once when a stage is taken or unlocked.
local function pulse(path)
  return {
    { name = "Play", length = 0.5, wrap = "once",
      curves = {
        { path = path, property = "scale.x", keys = { { 0, 1.4 }, { 0.25, 0.9 }, { 0.5, 1 } } },
        { path = path, property = "scale.y", keys = { { 0, 1.4 }, { 0.25, 0.9 }, { 0.5, 1 } } },
      } },
  }
end

-- The lock of the stage that just opened: it swells, shrinks away and goes.
local function unlock()
  return {
    { name = "Play", length = 0.5, wrap = "once",
      curves = {
        { path = "Icon", property = "scale.x", keys = { { 0, 1 }, { 0.2, 1.3 }, { 0.45, 0.2 }, { 0.5, 1 } } },
        { path = "Icon", property = "scale.y", keys = { { 0, 1 }, { 0.2, 1.3 }, { 0.45, 0.2 }, { 0.5, 1 } } },
        { path = "", property = "active", step = true, keys = { { 0, 1 }, { 0.45, 0 } } },
      } },
  }
end

local function stage(k)
  local column, row = (k - 1) % COLUMNS, (k - 1) // COLUMNS
  local x = (column - (COLUMNS - 1) / 2) * (CARD[1] + GAP)
  local y = -200 - row * (CARD[2] + GAP)
  return {
    name = "Stage" .. k,
    rect = kit.rect({ 0.5, 1 }, { x, y }, CARD, { 0.5, 1 }),
    image = { sprite = sprites.row, type = "sliced", color = palette.surfaceAlt },
    components = { { type = "UIAdStageRewardItem", _itemIndex = k } },
    children = {
      { name = "Light", active = false, rect = kit.rect("fill", { 0, 0 }, { 16, 16 }),
        image = { sprite = sprites.button, type = "sliced", fillCenter = false, color = palette.gold,
          raycast = false } },
      { name = "Title", rect = kit.rect({ 0.5, 1 }, { 0, -12 }, { 200, 64 }, { 0.5, 1 }),
        image = { sprite = sprites.row, type = "sliced", color = palette.primary, raycast = false },
        children = {
          kit.label({ name = "Index", text = tostring(k), size = font.body, bold = true, color = palette.onColor,
            outline = 3, outlineColor = palette.shadow, rect = kit.rect("fill", { 0, 2 }) }),
        } },
      prize(),
      kit.label({ name = "Name", text = "", size = font.small - 8, bold = true, color = palette.ink,
        rect = kit.rect({ 0.5, 0 }, { 0, 104 }, { 250, 44 }, { 0.5, 0 }) }),
      kit.button({ name = "WatchButton", text = "", size = font.small - 4, color = palette.success,
        rect = kit.rect({ 0.5, 0 }, { 0, 14 }, { 230, 90 }, { 0.5, 0 }) }),
      { name = "Lock", active = false, rect = kit.rect({ 0.5, 1 }, { 0, -80 }, { 250, 312 }, { 0.5, 1 }),
        image = { sprite = sprites.row, type = "sliced", color = palette.dim, raycast = false },
        clips = unlock(),
        children = {
          kit.picture({ name = "Icon", sprite = art("lock", 110), rect = kit.rect({ 0.5, 0.5 }, { 0, 20 },
            { 110, 110 }) }),
        } },
      { name = "Claimed", active = false, rect = kit.rect({ 0.5, 1 }, { 0, -80 }, { 250, 220 }, { 0.5, 1 }),
        image = { sprite = sprites.row, type = "sliced", color = palette.surface .. "b0", raycast = false },
        children = {
          kit.picture({ name = "Tick", sprite = art("check", 120), color = palette.success,
            rect = kit.rect({ 0.5, 0.5 }, { 0, 10 }, { 120, 120 }) }),
        } },
      { name = "ClaimedGlow", active = false, rect = kit.rect({ 0.5, 1 }, { 0, -170 }, { 10, 10 }, { 0.5, 1 }),
        clips = pulse("Star"),
        children = {
          kit.picture({ name = "Star", sprite = sprites.star, color = palette.gold .. "60",
            rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 150, 150 }) }),
        } },
      { name = "Frames", active = false, rect = kit.rect(),
        children = {
          kit.picture({ name = "BigActive", sprite = sprites.tabHighlight }),
          kit.picture({ name = "BigIdle", sprite = sprites.row }),
          kit.picture({ name = "TitleActive", sprite = sprites.button }),
          kit.picture({ name = "TitleIdle", sprite = sprites.row }),
        } },
    },
  }
end

local stages = {}
for k = 1, 6 do stages[k] = stage(k) end

-- Shown by the popup once every stage is taken.
local resetTime = kit.hidden(kit.label({ name = "ResetTime", text = "", size = font.small, bold = true,
  color = palette.danger, rect = kit.rect({ 0.5, 0 }, { 0, 40 }, { 860, 60 }, { 0.5, 0 }) }))

return kit.dialog({
  name = "UIAdStageReward",
  script = "Game/Home/Offers/AdStageReward",
  width = 960,
  height = 1240,
  children = {
    {
      name = "Ribbon",
      rect = kit.rect({ 0.5, 1 }, { 0, 40 }, { 760, 120 }, { 0.5, 1 }),
      image = { sprite = sprites.button, type = "sliced", color = "#ff7a45" },
      children = {
        kit.label({ name = "Title", text = "Watch & win", size = font.heading, bold = true,
          color = palette.onColor, outline = 3, outlineColor = palette.shadow,
          rect = kit.rect("fill", { 0, 4 }, { -40, 0 }) }),
      },
    },
    kit.picture({ name = "Emblem", sprite = art("play", 90), rect = kit.rect({ 0.5, 1 }, { 0, -95 },
      { 90, 90 }, { 0.5, 1 }) }),
    { name = "Stages", rect = kit.rect("fill"), children = stages },
    resetTime,
    kit.closeButton(30, 110),
  },
})
