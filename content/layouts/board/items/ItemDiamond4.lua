-- The item template ItemDiamond4; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemDiamond4
