#include "script_host/lua_binder.h"

#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"

namespace OrlamEngine::Lua {

engine::Ref<engine::LuaTable> LuaBinder::GetInstance() {
  PATCHABLE(GetInstance);
  auto manager = LuaEnvManager::GetInstance();
  if (!manager || !manager->IsValid() || scriptPath.empty()) return nullptr;
  if (paramValues.empty()) return manager->RequireAndInstanceLocalTable(scriptPath);
  return manager->RequireAndInstanceLocalTable(scriptPath, paramValues);
}

}  // namespace OrlamEngine::Lua
