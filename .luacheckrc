-- Lint settings for the game's scripts, layouts, tables and scenarios.
std = "lua54"
max_line_length = 120
-- The compiled client offers its classes to scripts under one global.
read_globals = { "Native" }
files["tests/scenarios"] = { read_globals = { "drive" } }
files["tests/tutorial/scenarios"] = { read_globals = { "drive" } }
-- What the script environment defines for the game's scripts, and the instance hooks they define back.
files["content/scripts"] = {
  read_globals = { "DataPath", "LuaScriptPath", "isDebug", "isUsingAddressable", "cslist_to_lua", "lualist_to_cs" },
  globals = { "CreateScriptInstanceByManager", "DestroyScriptInstanceByManager", "OnPostCreateScriptInstance" },
}
-- The local server's request handlers: their interpreter offers these four.
files["server/handlers"] = { read_globals = { "json", "tables", "random", "players" } }
files["tests/server/fixtures"] = { read_globals = { "json", "tables", "random" } }
