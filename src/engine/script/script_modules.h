// The script modules that every interpreter offers to `require`: "rapidjson"
// (JSON text to and from Lua tables) and "pb" (protocol buffers from a schema).
#pragma once

struct lua_State;

namespace engine::lua {

/// Registers the modules in `package.preload` and opens the `Native` table.
void OpenScriptModules(lua_State* L);

int OpenJsonModule(lua_State* L);
int OpenProtobufModule(lua_State* L);

}  // namespace engine::lua
