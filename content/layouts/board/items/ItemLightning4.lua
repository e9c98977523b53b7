-- The item template ItemLightning4; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemLightning4
