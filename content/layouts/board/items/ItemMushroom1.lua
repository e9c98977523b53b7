-- The item template ItemMushroom1; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemMushroom1
