-- The lock laid over a player's energy bar in the first battle, which shows no energy:
-- a dark bar a little larger than the gauge, its lock badge in the middle. The player
-- panel fills its energy bar with it.
local kit = require("layouts.kit")
local art = require("layouts.tutorial.art")

return {
  name = "EnergyCover",
  rect = { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, pivot = { 0.5, 0.5 }, pos = { 0, 0 }, size = { 12, 12 } },
  image = { sprite = kit.theme.sprites.row, type = "sliced", color = "#3b4068", raycast = false },
  children = {
    { name = "Lock", rect = { anchorMin = { 0.5, 0.5 }, anchorMax = { 0.5, 0.5 }, pivot = { 0.5, 0.5 },
        pos = { 0, 0 }, size = { 44, 44 } },
      image = { sprite = art.energyCover, preserveAspect = true, raycast = false } },
  },
}
