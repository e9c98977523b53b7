-- The robot level panel of a running battle: 1 training, 2 normal, 3 expert.
local kit = require("layouts.kit")
local parts = require("layouts.debug.parts")
local palette = kit.theme.palette

return parts.dialog("GameDebugSetting", "Robot level", 520, {
  parts.caption("1 training, 2 normal, 3 expert", -130),
  parts.field("Input", "2", -220),
  parts.button("Apply", "Apply", 0, palette.success),
}, { { type = "GameDebugSetting" } })
