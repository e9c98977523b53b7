-- The server switch panel: the door server and the user id the client will use.
local kit = require("layouts.kit")
local parts = require("layouts.debug.parts")
local palette = kit.theme.palette

return parts.dialog("TestManualServer", "Server", 700, {
  parts.caption("Door server", -130),
  parts.field("DoorServer", "http://", -220),
  parts.caption("User id", -330),
  parts.field("Uid", "uid", -420),
  parts.button("Close", "Close", -200, palette.inkSoft),
  parts.button("Ok", "OK", 200, palette.success),
}, { { type = "TestServerEditView" } })
