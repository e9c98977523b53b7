-- The small test components on one panel: a card-help notice parsed from its text file,
-- a box that shakes, a text field that logs what is typed, and the compression test.
local kit = require("layouts.kit")
local parts = require("layouts.debug.parts")
local theme = kit.theme
local palette = theme.palette

local field = parts.field("Input", "Type, then Enter", -300)
local box = kit.panel({ name = "ShakeBox", color = palette.secondary,
  rect = kit.rect({ 0.5, 1 }, { 0, -600 }, { 200, 200 }) })
box.components = { { type = "TestShake" } }

return parts.dialog("TestComponents", "Small tests", 1000, {
  parts.caption("Typed text goes to the log", -210),
  { name = "InputTest", rect = kit.rect("fill"), components = { { type = "TestInputField" } }, children = { field } },
  parts.caption("Shake", -430),
  box,
  { name = "JsonTest", rect = kit.rect({ 0, 0 }, { 0, 0 }, { 1, 1 }), components = { { type = "TestJson" } } },
  { name = "CompressionTest", rect = kit.rect({ 0, 0 }, { 0, 0 }, { 1, 1 }),
    components = { { type = "TestCompression" } } },
  parts.button("Shake", "Shake", -200, palette.primary),
  parts.button("Close", "Close", 200, palette.secondary),
})
