-- The lock laid over a player's energy gauge in the first battle, which shows no energy.
local art = require("layouts.tutorial.art")

return {
  name = "EnergyCover",
  rect = { anchorMin = { 0, 0 }, anchorMax = { 1, 1 }, pivot = { 0.5, 0.5 }, pos = { 0, 0 }, size = { 12, 12 } },
  image = { sprite = art.energyCover, type = "sliced", raycast = false },
}
