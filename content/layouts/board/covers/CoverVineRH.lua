-- The cover template CoverVineRH; every template is made in board/cover_templates.lua.
return require("board.cover_templates").CoverVineRH
