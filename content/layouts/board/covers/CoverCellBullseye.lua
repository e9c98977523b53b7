-- The cover template CoverCellBullseye; every template is made in board/cover_templates.lua.
return require("board.cover_templates").CoverCellBullseye
