-- The item template ItemButterfly5; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemButterfly5
