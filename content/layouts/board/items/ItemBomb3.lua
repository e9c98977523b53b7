-- The item template ItemBomb3; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemBomb3
