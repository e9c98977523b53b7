-- The item template ItemConch; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemConch
