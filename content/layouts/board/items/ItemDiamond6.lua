-- The item template ItemDiamond6; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemDiamond6
