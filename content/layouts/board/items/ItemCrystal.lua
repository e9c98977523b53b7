-- The item template ItemCrystal; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemCrystal
