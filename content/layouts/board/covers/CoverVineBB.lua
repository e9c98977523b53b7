-- The cover template CoverVineBB; every template is made in board/cover_templates.lua.
return require("board.cover_templates").CoverVineBB
