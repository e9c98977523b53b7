-- The item template ItemSkull5; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemSkull5
