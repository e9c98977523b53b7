-- The item template ItemLightning6; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemLightning6
