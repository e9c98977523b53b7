-- The cover template CoverCellDoubleScore; every template is made in board/cover_templates.lua.
return require("board.cover_templates").CoverCellDoubleScore
