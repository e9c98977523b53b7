-- The item template ItemMushroom3; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemMushroom3
