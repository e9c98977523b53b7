-- The item template ItemButterfly1; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemButterfly1
