/*
 * Binds a graph task to a script's table and forwards each graph step to the function of the same
 * name there. OnInit does the binding, and every later step goes through CallAction, which first
 * checks that table and environment are still alive and otherwise does nothing.
 */
#include "battle/fsm/lua_action_task.h"

#include "battle/match3_controller.h"
#include "core/pl_debug.h"
#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::FSM {

engine::Ref<engine::LuaState> LuaActionTask::Env() const {
  auto manager = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!manager || !manager->IsValid()) return nullptr;
  return manager->Env();
}

engine::Ref<Controllers::Match3Controller> LuaActionTask::Agent() const {
  return Controllers::Match3Controller::Instance();
}

bool LuaActionTask::VerifyEnv() {
  PATCHABLE(VerifyEnv);
  if (m_IsInited && Table && Table->IsValid() && Env()) return true;
  // Once the environment is gone the table is stale for good: forget it and its functions.
  Table = nullptr;
  _luaFuncs.clear();
  return false;
}

void LuaActionTask::ReleaseTable() {
  // Fields are removed only from a table that is still valid; the references on this side are
  // dropped either way.
  if (Table && Table->IsValid()) {
    Table->Remove("luaTask");
    Table->Remove("agent");
  }
  Table = nullptr;
  _luaFuncs.clear();
}

void LuaActionTask::OnDestroy() {
  ReleaseTable();
  GraphTask::OnDestroy();
}

void LuaActionTask::CallAction(const std::string& funcName) {
  PATCHABLE(CallAction, funcName);
  if (!VerifyEnv()) return;
  auto found = _luaFuncs.find(funcName);
  engine::Ref<engine::LuaFunction> fn;
  if (found != _luaFuncs.end()) {
    // The local reference keeps the function alive through the call, even if the script causes the
    // cache to be cleared meanwhile.
    fn = found->second;
  } else {
    // A function missing now may be added by the script later: it is looked up again.
    fn = Table->GetFunction(funcName);
    if (!fn) return;
    _luaFuncs.emplace(funcName, fn);
  }
  // The table is passed as the first argument, so script functions receive it as self.
  fn->Call(Table);
}

void LuaActionTask::OnInit() {
  PATCHABLE(OnInit);
  if (!_bindTried) {
    if (!Binder || Binder->scriptPath.empty()) {
      ::Pelorin::Tools::PLDebug::LogError(
          fmt::format("invalid script path in LuaActionTask, name: {0}", _name));
      return;
    }
    // Set before the instance is requested, so a failed bind is not tried again. A missing path
    // returns earlier and leaves the flag unset, so a later OnInit can still bind.
    _bindTried = true;
    m_IsInited = true;
    Table = Binder->GetInstance();
    if (Table) {
      Table->Set("luaTask", engine::Ref<LuaActionTask>(this));
      Table->Set("agent", Agent());
    }
  }
  CallAction(INIT_FUNC_NAME_IN_LUA);
}

void LuaActionTask::OnExecute() {
  PATCHABLE(OnExecute);
  CallAction(EXECUTE_FUNC_NAME_IN_LUA);
}

engine::TaskStatus LuaActionTask::OnUpdate() {
  PATCHABLE(OnUpdate);
  CallAction(UPDATE_FUNC_NAME_IN_LUA);
  // The script's result is not read: the status comes from the base task.
  return GraphTask::OnUpdate();
}

void LuaActionTask::OnStop() {
  PATCHABLE(OnStop);
  CallAction(STOP_FUNC_NAME_IN_LUA);
}

void LuaActionTask::OnPause() {
  PATCHABLE(OnPause);
  CallAction(PAUSE_FUNC_NAME_IN_LUA);
}

}  // namespace Pelorin::Match3::FSM
