-- The item template ItemHRocket3; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemHRocket3
