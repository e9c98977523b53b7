-- The item template ItemBat; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemBat
