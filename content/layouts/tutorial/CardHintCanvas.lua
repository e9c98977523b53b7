-- The layer of the card-choice hint: the card select page dims and the hero card to
-- take is lifted above it, into "Card".
local kit = require("layouts.kit")

return {
  name = "Canvas",
  rect = kit.rect("fill"),
  canvas = { sortingOrder = 500 },
  children = {
    { name = "Dim", rect = kit.rect("fill"), image = { color = "#0b0a26b0" } },
    { name = "Card", rect = kit.rect("fill") },
  },
}
