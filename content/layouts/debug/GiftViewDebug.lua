-- The gift reward debug panel: the box kind to open, and a button that plays a sample
-- grant's presentation (coins, a spin ticket, fire and a hero card fly from the start
-- mark at the bottom to the end mark at the top).
local kit = require("layouts.kit")
local parts = require("layouts.debug.parts")
local heroViews = require("layouts.home.hero_views")
local theme = kit.theme
local palette = theme.palette
local art = theme.homeArt

local panel = parts.dialog("GiftViewDebug", "Gift rewards", 900, {
  parts.caption("Box kind (13, 16, 17, 25, 26, 28, 29, 33, 34, 35; others open none)", -130),
  parts.field("Type", "0", -220),
  { name = "Start", rect = kit.rect({ 0.5, 0 }, { 0, 260 }, { 10, 10 }) },
  { name = "End", rect = kit.rect({ 0.5, 1 }, { 0, -360 }, { 10, 10 }) },
  parts.button("CloseButton", "Close", -200, palette.inkSoft),
  parts.button("Play", "Play", 200, palette.success),
}, { { type = "GiftViewDebug" } })

local coin = kit.picture({ name = "CoinTemplate", sprite = art("icon_coin", 96), rect = kit.rect({ 0.5, 0.5 }, { 0, 0 },
  { 80, 80 }) })
coin.active = false
local prize = kit.picture({ name = "PrizeTemplate", sprite = art("icon_spin", 120),
  rect = kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 120, 120 }) })
prize.active = false
for _, node in ipairs({ coin, prize, heroViews.cardWidget("CardTemplate") }) do
  panel.children[#panel.children + 1] = node
end
return panel
