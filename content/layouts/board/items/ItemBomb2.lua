-- The item template ItemBomb2; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemBomb2
