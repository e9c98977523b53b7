-- The item template ItemBomb6; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemBomb6
