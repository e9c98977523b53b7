-- The encrypted request load test: it starts with the panel and counts the answers.
local kit = require("layouts.kit")
local parts = require("layouts.debug.parts")
local theme = kit.theme
local palette, font = theme.palette, theme.font

return parts.dialog("TestEncryptionHttp", "Request load test", 640, {
  parts.caption("10,000 enciphered requests to the local server, all at once", -130),
  kit.label({ name = "Counts", text = "", size = font.body, bold = true, color = palette.ink,
    rect = kit.rect({ 0.5, 1 }, { 0, -300 }, { 760, 200 }) }),
  parts.button("Close", "Close", 0, palette.secondary),
}, { { type = "TestEncryptionHttp" } })
