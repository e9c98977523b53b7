#include "script_host/lua_script_instance_helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_value.h"
#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"

namespace OrlamEngine::Lua {

engine::Ref<LuaEnvManager> LuaScriptInstanceHelper::LuaMgr() {
  auto manager = LuaEnvManager::GetInstance();
  return manager && manager->IsValid() ? manager : nullptr;
}

bool LuaScriptInstanceHelper::Init(engine::Component* behaviour, const std::string& luaScriptPath,
                                   const std::vector<LuaParam>& luaParamValues,
                                   const std::string& luaManagerName,
                                   const std::optional<LuaConfigParam>& luaConfigParam,
                                   bool serializeFieldsToLua,
                                   const std::vector<std::string>& excludedSerializedFields) {
  PATCHABLE(Init, behaviour, luaScriptPath, luaParamValues, luaManagerName, luaConfigParam,
            serializeFieldsToLua, excludedSerializedFields);
  if (_isInited) return static_cast<bool>(_table);
  _isInited = true;
  if (luaScriptPath.empty()) {
    const auto* type = behaviour ? engine::TypeInfo::Of(typeid(*behaviour)) : nullptr;
    engine::Log(engine::LogLevel::Warning,
                fmt::format("invalid script path, class name: {0}",
                            type ? std::string(type->name) : std::string("unknown")));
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
  for (const auto& param : luaParamValues)
    _table->Set(param.name, param.GetValue());  // nothing clears the key
  if (luaConfigParam) WriteConfig(*luaConfigParam);
  if (serializeFieldsToLua && behaviour)
    CopySerializeFieldsToLua(engine::Ref<engine::Component>(behaviour), excludedSerializedFields);
  if (!luaManagerName.empty()) manager->OnPostCreateScriptInstanceByLuaManager(luaManagerName, _table);
  return true;
}

void LuaScriptInstanceHelper::WriteConfig(const LuaConfigParam& config) {
  // A configuration always carries its id record; an id without a key name still gives its value.
  if (!config.IDInfo.name.empty()) _table->Set("configIDName", config.IDInfo.name);
  _table->Set("configID", config.IDInfo.GetValue());
  if (!config.Path.empty()) _table->Set("configPath", config.Path);
}

void LuaScriptInstanceHelper::CopySerializeFieldsToLua(const engine::Ref<engine::Component>& obj,
                                                       const std::vector<std::string>& excludedParams) {
  PATCHABLE(CopySerializeFieldsToLua, obj, excludedParams);
  if (!IsValid() || !obj) return;
  CheckMainThread();
  const engine::TypeInfo* componentBase = engine::TypeInfo::Of(typeid(engine::Component));
  // Most derived first: on a name clash the base class's value is the one that stays.
  for (const auto* type = engine::TypeInfo::OfObject(*obj); type && type != componentBase;
       type = type->base) {
    for (const auto& field : type->fields) {
      if (!field.serialized || !field.get ||
          std::ranges::find(excludedParams, field.name) != excludedParams.end())
        continue;
      _table->SetFromField(field.name, field, static_cast<const engine::Object*>(obj.Get()));
    }
  }
}

bool LuaScriptInstanceHelper::CallAction(const std::string& funcName,
                                         const std::vector<engine::ScriptValue>& values) {
  PATCHABLE(CallAction, funcName, values);
  auto fn = FindLuaFunc(funcName, true);
  if (!fn) return false;
  CheckMainThread();
  lua_State* L = _table->Live();
  fn->Push(L);
  _table->Push(L);
  for (const auto& v : values) engine::lua::Push(L, &v, engine::ValueTypeOf<engine::ScriptValue>());
  _table->State()->Call(static_cast<int>(values.size()) + 1, 0);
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
