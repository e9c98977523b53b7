-- The item template ItemVRocket5; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemVRocket5
