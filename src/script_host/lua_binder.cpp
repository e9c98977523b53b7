/*
 * Makes a script instance for the binder's path through the shared `LuaEnvManager`, which throws
 * when there are more than six parameters.
 */
#include "script_host/lua_binder.h"

#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"
#include "script_host/lua_table_extension.h"

namespace OrlamEngine::Lua {

engine::Ref<engine::LuaTable> LuaBinder::GetInstance() {
  PATCHABLE(GetInstance);
  auto manager = LuaEnvManager::GetInstance();
  if (!manager || scriptPath.empty()) return nullptr;
  // Without parameters, `new` is called with no arguments at all.
  if (paramValues.empty()) return manager->RequireAndInstanceLocalTable(scriptPath);
  return manager->RequireAndInstanceLocalTable(scriptPath, LuaTableExtension::ValuesOf(paramValues));
}

}  // namespace OrlamEngine::Lua
