-- The loading screen before training battle 1: the common screen with the trainer's hint.
local screen = require("layouts.search.loading_screen")(1)
screen.name = "Loading_Tutorial_1"
for _, child in ipairs(screen.children) do
  if child.name == "Hint" then child.text.value = "Training battle 1: follow the hand!" end
end
return screen
