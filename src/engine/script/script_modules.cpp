/*
 * Opens the `Native` table at once, then files the JSON and protobuf openers under
 * `package.preload`, to run when a script first requires them.
 */
#include "engine/script/script_modules.h"

#include <lua.hpp>

namespace engine::lua {

void OpenNative(lua_State* L);

void OpenScriptModules(lua_State* L) {
  OpenNative(L);
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  lua_pushcfunction(L, &OpenJsonModule);
  lua_setfield(L, -2, "rapidjson");
  lua_pushcfunction(L, &OpenProtobufModule);
  lua_setfield(L, -2, "pb");
  lua_pop(L, 1);
}

}  // namespace engine::lua
