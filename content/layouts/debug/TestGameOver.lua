-- The quick end of a running battle with the scores typed in (they must differ).
local kit = require("layouts.kit")
local parts = require("layouts.debug.parts")
local palette = kit.theme.palette

local panel = parts.dialog("TestGameOver", "End the battle", 700, {
  parts.caption("Your score", -130),
  parts.field("SelfScore", "100", -220),
  parts.caption("Opponent's score", -330),
  parts.field("OtherScore", "50", -420),
  parts.button("Close", "Close", -200, palette.inkSoft),
  parts.button("Check", "End it", 200, palette.danger),
}, { { type = "TestGameOver" } })
return panel
