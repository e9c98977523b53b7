-- Lint settings for the game's scripts, layouts, tables and scenarios.
std = "lua54"
max_line_length = 120
-- The compiled client offers its classes to scripts under one global.
read_globals = { "Native" }
files["tests/scenarios"] = { read_globals = { "drive" } }
