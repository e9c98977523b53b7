// A battle state whose work is a script's: the graph's steps of the state are
// forwarded to the instance table of the state's script module, which reaches this
// task as `luaTask` and the battle's controller as `agent`. The task binds once; when
// the environment or its graph goes away it drops the table and stays quiet.
#pragma once

#include <map>
#include <string>

#include "engine/ai/behaviour_graph.h"
#include "engine/ai/graph_task.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"
#include "script_host/lua_binder.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}

namespace Pelorin::Match3::FSM {

class LuaActionTask : public engine::GraphTask {
 public:
  static inline const std::string INIT_FUNC_NAME_IN_LUA = "OnInit";
  static inline const std::string EXECUTE_FUNC_NAME_IN_LUA = "OnExecute";
  static inline const std::string UPDATE_FUNC_NAME_IN_LUA = "OnUpdate";
  static inline const std::string STOP_FUNC_NAME_IN_LUA = "OnStop";
  static inline const std::string PAUSE_FUNC_NAME_IN_LUA = "OnPause";

  engine::Ref<OrlamEngine::Lua::LuaBinder> Binder = engine::MakeRef<OrlamEngine::Lua::LuaBinder>();
  engine::Ref<engine::LuaTable> Table;
  bool m_IsInited = false;

  /// `name` is the task's class name, for the log.
  explicit LuaActionTask(std::string name = "LuaActionTask") : _name(std::move(name)) {}

  const std::string& Name() const noexcept { return _name; }
  /// The environment while its manager exists and is valid.
  engine::Ref<engine::LuaState> Env() const;
  /// The battle's controller, which the scripts see as `agent`.
  engine::Ref<Controllers::Match3Controller> Agent() const;

  bool VerifyEnv();
  void CallAction(const std::string& funcName);

  // The graph's steps under the names the scripts know: entering the state is its
  // execution, leaving it its stop.
  void OnInit() override;
  virtual void OnExecute();
  engine::TaskStatus OnUpdate() override;
  virtual void OnStop();
  void OnPause() override;

 protected:
  void OnStart() final { OnExecute(); }
  void OnEnd() final { OnStop(); }
  /// The graph is gone: the table lets go of this task and the controller, and the task of
  /// the table, so neither keeps the other (and the battle) alive.
  void OnDestroy() override;

 private:
  void ReleaseTable();

  std::string _name;
  bool _bindTried = false;
  std::map<std::string, engine::Ref<engine::LuaFunction>, std::less<>> _luaFuncs;
};

}  // namespace Pelorin::Match3::FSM
