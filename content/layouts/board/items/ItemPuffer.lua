-- The item template ItemPuffer; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemPuffer
