-- The item template ItemBean; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemBean
