#include "script_host/lua_script_instance_helper.h"

#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"

namespace OrlamEngine::Lua {

engine::Ref<LuaEnvManager> LuaScriptInstanceHelper::LuaMgr() {
  auto manager = LuaEnvManager::GetInstance();
  return manager && manager->IsValid() ? manager : nullptr;
}

bool LuaScriptInstanceHelper::Init(engine::Component* behaviour, const std::string& luaScriptPath,
                                   const std::string& luaManagerName) {
  PATCHABLE(Init, behaviour, luaScriptPath, luaManagerName);
  if (_isInited) return static_cast<bool>(_table);
  _isInited = true;
  if (luaScriptPath.empty()) {
    const auto* type = behaviour ? engine::TypeInfo::Of(typeid(*behaviour)) : nullptr;
    engine::Log(engine::LogLevel::Warning, std::string("invalid script path, class name: ") +
                                               (type ? std::string(type->name) : std::string("unknown")));
    return false;
  }
  auto manager = LuaMgr();
  if (!manager) throw LuaEnvInvalidException();
  _table = luaManagerName.empty() ? manager->RequireAndInstanceLocalTable(luaScriptPath)
                                  : manager->CreateScriptInstanceByLuaManager(luaManagerName, luaScriptPath);
  const bool alive = behaviour && behaviour->IsAlive();
  if (!_table) {
    if (alive) {
      auto owner = behaviour->GetSceneObject();
      engine::Log(engine::LogLevel::Error,
                  "Can not find script " + luaScriptPath + " in " + (owner ? owner->Name() : std::string()));
    }
    return false;
  }
  _luaManagerName = luaManagerName;
  if (alive) {
    _table->Set("selfBehaviour", engine::Ref<engine::Component>(behaviour));
    auto owner = behaviour->GetSceneObject();
    _table->Set("gameObject", owner);
    _table->Set("transform", owner ? owner->GetTransform() : engine::Ref<engine::Transform>());
  }
  if (!luaManagerName.empty()) manager->OnPostCreateScriptInstanceByLuaManager(luaManagerName, _table);
  return true;
}

void LuaScriptInstanceHelper::Uninit() {
  PATCHABLE(Uninit);
  if (!IsValid()) return;
  auto manager = LuaMgr();
  if (!_luaManagerName.empty()) manager->DestroyScriptInstanceByLuaManager(_luaManagerName, _table);
  if (auto destroy = _table->GetFunction("__destroy")) destroy->Call(_table);
  _table = nullptr;
  _isInited = false;
}

bool LuaScriptInstanceHelper::IsValid() const { return _isInited && _table && LuaMgr(); }

void LuaScriptInstanceHelper::CheckMainThread() const { PATCHABLE(CheckMainThread); }

engine::Ref<engine::LuaFunction> LuaScriptInstanceHelper::FindLuaFunc(const std::string& funcName,
                                                                      bool cached) {
  PATCHABLE(FindLuaFunc, funcName, cached);
  if (!IsValid()) return nullptr;
  if (!cached) return _table->GetFunction(funcName);
  if (auto it = _luaFuncs.find(funcName); it != _luaFuncs.end()) return it->second;
  auto fn = _table->GetFunction(funcName);
  _luaFuncs.emplace(funcName, fn);  // a miss is remembered too
  return fn;
}

}  // namespace OrlamEngine::Lua
