-- The loading screen before training battle 2: the common screen with the trainer's hint.
local screen = require("layouts.search.loading_screen")(2)
screen.name = "Loading_Tutorial_2"
for _, child in ipairs(screen.children) do
  if child.name == "Hint" then child.text.value = "Training battle 2: follow the hand!" end
end
return screen
