-- The home page's box animation: a box rocking on its own, at the box view's size.
local kit = require("layouts.kit")
local box = require("layouts.home.box")

return box("BoxSpine", kit.rect({ 0.5, 0.5 }, { 0, 0 }, { 420, 420 }))
