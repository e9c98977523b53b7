-- The pointing hand: its fingertip is the pivot, so the hand's position is the spot it
-- points at. "Press" and "Leave" dip and lift it around a slide; "Click" taps on and on.
-- It draws above the pages and pop-ups it points into, wherever it is kept.
local art = require("layouts.tutorial.art")

local hand = {
  name = "TutorialHint",
  active = false,
  rect = { anchorMin = { 0.5, 0.5 }, anchorMax = { 0.5, 0.5 }, pivot = { 0.3, 0.95 }, pos = { 0, 0 },
    size = { 200, 230 } },
  image = { sprite = art.hand, preserveAspect = true, raycast = false },
  canvas = { sortingOrder = 900 },
  components = { { type = "HintView" } },
  clips = {
    art.pulse("Press", 0.25, { { 0, 1 }, { 0.25, 0.85 } }),
    art.pulse("Leave", 0.25, { { 0, 0.85 }, { 0.25, 1 } }),
    art.pulse("Click", 0.8, { { 0, 1 }, { 0.2, 0.82 }, { 0.4, 1 }, { 0.8, 1 } }, "loop"),
  },
}
return hand
