-- The item template ItemMusicalNote5; every template is made in board/item_templates.lua.
return require("board.item_templates").ItemMusicalNote5
