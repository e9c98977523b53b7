-- The on-screen advert simulator: a mask over the whole screen, a rewarded video
-- ("RewardAD": a short advert with its claim and skip buttons), an interstitial
-- ("InterAD" with its close button) and a banner at the bottom. The simulator
-- finds each part by name and shows one at a time.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing, sprites = theme.palette, theme.font, theme.spacing, theme.sprites

local function poster(name, headline, tagline, emoji)
  return {
    kit.label({ name = "Sponsor", text = "ADVERT", size = font.small, bold = true, color = palette.gold,
      rect = kit.rect({ 0, 1 }, { spacing.l, -spacing.l }, { 300, 60 }, { 0, 1 }), align = "left" }),
    kit.panel({ name = name .. "Card", color = palette.indigo,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 140 }, { 900, 1000 }),
      children = {
        kit.label({ name = "Emoji", text = emoji, size = 300,
          rect = kit.rect({ 0.5, 1 }, { 0, -60 }, { 600, 400 }, { 0.5, 1 }) }),
        kit.label({ name = "Headline", text = headline, size = font.title, bold = true, color = palette.onColor,
          outline = 5, outlineColor = palette.shadow,
          rect = kit.rect({ 0.5, 0 }, { 0, 300 }, { 840, 140 }, { 0.5, 0 }) }),
        kit.label({ name = "Tagline", text = tagline, size = font.body, color = palette.gold,
          rect = kit.rect({ 0.5, 0 }, { 0, 150 }, { 820, 140 }, { 0.5, 0 }) }),
      } }),
  }
end

local function append(list, extra)
  for _, item in ipairs(extra) do list[#list + 1] = item end
  return list
end

local reward = {
  name = "RewardAD",
  active = false,
  rect = kit.rect("fill"),
  image = { sprite = sprites.background, raycast = true },
  children = append(poster("Reward", "Crown Rush", "Swap, match and win the crown!", "👑"), {
    kit.label({ name = "Hint", text = "Watch to the end for your reward", size = font.small,
      color = palette.onColor, rect = kit.rect({ 0.5, 0 }, { 0, 430 }, { 900, 70 }, { 0.5, 0 }) }),
    kit.button({ name = "SuccessBtn", text = "Claim reward", color = palette.success,
      rect = kit.rect({ 0.5, 0 }, { 0, 250 }, { 560, 140 }, { 0.5, 0 }) }),
    kit.button({ name = "FailedBtn", text = "Skip", color = palette.danger, size = font.small,
      rect = kit.rect({ 1, 1 }, { -spacing.l, -spacing.l }, { 200, 96 }, { 1, 1 }) }),
  }),
}

local inter = {
  name = "InterAD",
  active = false,
  rect = kit.rect("fill"),
  image = { sprite = sprites.background, raycast = true },
  children = append(poster("Inter", "Gem Garden", "A new world of puzzles awaits.", "💎"), {
    kit.button({ name = "CloseBtn", text = "X", color = palette.danger,
      rect = kit.rect({ 1, 1 }, { -spacing.l, -spacing.l }, { 110, 110 }, { 1, 1 }) }),
  }),
}

local banner = {
  name = "BannerAD",
  active = false,
  rect = kit.band("bottom", 150),
  image = { sprite = sprites.row, type = "sliced", color = palette.secondary, raycast = false },
  children = {
    kit.label({ name = "Text", text = "ADVERT  ·  Crown Rush - play free now", size = font.small, bold = true,
      color = palette.onColor }),
  },
}

return {
  name = "ADSimulator",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 900 },
  children = {
    { name = "Mask", active = false, rect = kit.rect("fill"), image = { color = palette.dim } },
    reward,
    inter,
    banner,
  },
}
