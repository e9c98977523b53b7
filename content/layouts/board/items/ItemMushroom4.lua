-- The item template ItemMushroom4; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemMushroom4
