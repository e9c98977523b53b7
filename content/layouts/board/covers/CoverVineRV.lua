-- The cover template CoverVineRV; every template is made in board/cover_templates.lua.
return require("board.cover_templates").CoverVineRV
