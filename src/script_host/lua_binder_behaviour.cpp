/*
 * Binds a component to a script instance through its helper and passes calls, values and the
 * moments of its life on to that instance. `Awake` binds before its first call, and `InitBinder`
 * returns early once there is a table, so a binding made sooner is reused. `LuaObjectBehaviour`
 * steps in at the end of binding to fill the new table. It may bind other views' binders on the
 * way, so one `InitBinder` can set up several scripts before it returns.
 */
#include "script_host/lua_binder_behaviour.h"

#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"

namespace OrlamEngine::Lua {

void LuaBinderBehaviour::SetLuaScriptPath(std::string path) {
  if (!m_Binder) m_Binder = engine::MakeRef<LuaBinder>();
  // `InitBinder` reads the path only while there is no table, so a change after binding leaves the
  // present instance as it is.
  m_Binder->scriptPath = std::move(path);
}

engine::Ref<engine::LuaState> LuaBinderBehaviour::GetEnv() const {
  auto manager = LuaScriptInstanceHelper::LuaMgr();
  return manager ? manager->Env() : nullptr;
}

bool LuaBinderBehaviour::InitBinder() {
  PATCHABLE(InitBinder);
  if (_helper->Table()) return IsValid();
  // A named list instead of a temporary keeps both arms of the conditional below lvalues, so
  // choosing between them copies no parameters.
  static const std::vector<LuaParam> kNoParams;
  const std::string path = m_Binder ? m_Binder->scriptPath : std::string();
  _helper->Init(this, path, m_Binder ? m_Binder->paramValues : kNoParams, "", std::nullopt, false, {});
  OnInitFinished();  // also after a failed binding, which is final
  return IsValid();
}

// Does nothing here. It is also called when binding gave no table, so an override must check
// `GetTable()` before writing.
void LuaBinderBehaviour::OnInitFinished() { PATCHABLE(OnInitFinished); }

bool LuaBinderBehaviour::CallAction(const std::string& funcName) {
  PATCHABLE(CallAction, funcName);
  return _helper->CallAction(funcName);
}

void LuaBinderBehaviour::CallActionWith(const std::string& funcName, const std::vector<LuaParam>& values) {
  PATCHABLE(CallActionWith, funcName, values);
  _helper->CallAction(funcName, values);
}

void LuaBinderBehaviour::CallActionWith(const std::string& funcName,
                                        const std::vector<engine::ScriptValue>& values) {
  PATCHABLE(CallActionWith, funcName, values);
  _helper->CallAction(funcName, values);
}

bool LuaBinderBehaviour::CallFunc_Bool(const std::string& funcName) {
  PATCHABLE(CallFunc_Bool, funcName);
  return _helper->CallFunc<bool>(funcName);
}

void LuaBinderBehaviour::SetValue(const std::string& name, const engine::ScriptValue& value) {
  PATCHABLE(SetValue, name, value);
  _helper->SetValue(name, value);
}

void LuaBinderBehaviour::Awake() {
  // If the view was already bound while inactive, this changes nothing and only "DoAwake" remains
  // to be sent.
  InitBinder();
  _helper->CallAction("DoAwake");
}

void LuaBinderBehaviour::Start() { _helper->CallAction("DoStart"); }
void LuaBinderBehaviour::OnEnable() { _helper->CallAction("DoEnable"); }
void LuaBinderBehaviour::OnDisable() { _helper->CallAction("DoDisable"); }

void LuaBinderBehaviour::OnDestroy() {
  // "DoDestroy" goes out before `Uninit`, while the helper still has the instance to call.
  _helper->CallAction("DoDestroy");
  _helper->Uninit();
}

void LuaObjectBehaviour::OnInitFinished() {
  PATCHABLE(OnInitFinished);
  const auto& table = GetTable();
  if (!table) return;
  for (const auto& param : registParams) {
    if (param.name.empty()) continue;
    // A parameter without a value leaves what the script's "new" put there.
    if (auto value = GetValueFromParam(param); !value.IsNil()) table->Set(param.name, value);
  }
  // Groups come after single parameters, so a group with the same name as a parameter replaces its
  // value.
  for (const auto& group : registParamGroups) {
    if (group.name.empty()) {
      Pelorin::Tools::PLDebug::LogError(
          "LuaObjectBehaviour::OnInitFinished->the group or the name of group is null");
      continue;
    }
    WriteGroup(group);
  }
}

void LuaObjectBehaviour::WriteGroup(const LuaParamGroup& group) {
  auto env = GetEnv();
  if (!env) return;
  auto array = env->NewTable();
  // The empty array is stored first and filled afterwards; the table refers to the same array, so
  // later elements appear in it. Lua counts from 1: if the second of three parameters has no
  // value, indices 1 and 3 are set.
  GetTable()->Set(group.name, array);
  // Positions stay fixed: an element without a value leaves a hole at its index.
  for (std::size_t i = 0; i < group.paramList.size(); ++i)
    if (auto value = GetValueFromParam(group.paramList[i]); !value.IsNil())
      array->SetAt(static_cast<std::int64_t>(i) + 1, value);
}

engine::ScriptValue LuaObjectBehaviour::GetValueFromParam(const LuaParam& param) {
  PATCHABLE_STATIC(LuaObjectBehaviour, GetValueFromParam, param);
  auto value = param.GetValue();
  if (param.paramType != LuaParamType::UObject) return value;
  // Only a strict subclass of the binder stands for its view's table.
  auto binder = engine::RefCast<LuaBinderBehaviour>(value.AsObject());
  // An object that is no script binder, or no object at all, is passed on as it is.
  if (!binder) return value;
  const LuaBinderBehaviour& component = *binder;
  if (typeid(component) == typeid(LuaBinderBehaviour)) return value;
  // The other view may not have had its `Awake` yet, so it is bound before its table is read. Two
  // views that name each other do not loop: the first already has its table when the second asks
  // for it, and `InitBinder` returns early.
  binder->InitBinder();
  return binder->GetTable();
}

}  // namespace OrlamEngine::Lua
