// The client's one Lua environment. It is made once per process and serves both
// start-up phases: `Startup` runs an entry script whose table becomes the bridge
// between the compiled code and the scripts and ticks it every third frame;
// `Shuntdown` lets the bridge go but keeps the interpreter with every module loaded.
// Every subsystem that calls a script module by path requires it through here.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"
#include "engine/script/script_value.h"
#include "script_host/lua_script_loader.h"

namespace OrlamEngine::Lua {

/// An operation needed a live environment (or a script hook) and there is none.
class LuaEnvInvalidException : public std::runtime_error {
 public:
  LuaEnvInvalidException() : std::runtime_error("The env is invalid") {}
};

enum class PanicActionType : int { Continue = 0, Abort = 1 };

class LuaEnvManager : public engine::Object {
 public:
  static engine::Ref<LuaEnvManager> CreateInstance();
  static engine::Ref<LuaEnvManager> GetInstance();
  static void DestroyInstance();

  const engine::Ref<engine::LuaState>& Env() const noexcept { return _env; }
  bool IsValid() const noexcept { return _env && _env->IsOpen(); }
  engine::Ref<engine::LuaTable> Global() const;
  bool IsRunning() const noexcept { return _isRunning; }
  const engine::Ref<engine::LuaTable>& BridgeTable() const noexcept { return _bridgeTable; }
  /// The thread that created the environment: the only one that may use it.
  std::int32_t ThreadId() const noexcept { return _threadId; }
  const std::string& DataPath() const noexcept { return _dataPath; }
  const std::string& LuaScriptPath() const noexcept { return _luaScriptPath; }
  const engine::Ref<ALuaScriptLoader>& ScriptLoader() const noexcept { return m_ScriptLoader; }

  int UpdateIntervalFrame = 3;
  int LateUpdateIntervalFrame = 3;

  /// Requires the entry script, calls its "DoStart" with `values` and starts the ticks.
  void Startup(const std::string& startupScriptPath, const std::vector<std::string>& values);
  /// Stops the bridge: the ticks go, "DoDestroy" runs, the environment stays.
  void Shuntdown();
  void SwitchLoaderToGameStage();
  void FullGC();

  void Require(const std::string& scriptPath);
  engine::Ref<engine::LuaTable> RequireAndGetLocalTable(const std::string& scriptPath);
  /// The global table named after the module's last path part; the module runs only when it is absent.
  engine::Ref<engine::LuaTable> RequireAndGetGlobalTable(const std::string& scriptPath);
  /// The module's table, then a new instance from its "new" (no self) with `values`.
  engine::Ref<engine::LuaTable> RequireAndInstanceLocalTable(const std::string& scriptPath);
  engine::Ref<engine::LuaTable> RequireAndInstanceLocalTable(const std::string& scriptPath,
                                                             const std::vector<std::string>& values);
  /// The same with values of any kind (a binder's parameters), at most six. A span, so
  /// that a braced list of texts still picks the overload above.
  ZIN_HIDDEN engine::Ref<engine::LuaTable> RequireAndInstanceLocalTable(
      const std::string& scriptPath, std::span<const engine::ScriptValue> values);

  engine::Ref<engine::LuaTable> CreateScriptInstanceByLuaManager(const std::string& managerName,
                                                                 const std::string& scriptPath);
  void DestroyScriptInstanceByLuaManager(const std::string& managerName,
                                         const engine::Ref<engine::LuaTable>& instance);
  void OnPostCreateScriptInstanceByLuaManager(const std::string& managerName,
                                              const engine::Ref<engine::LuaTable>& instance);

  /// The process-wide panic choice; the manager selects `Continue`.
  static void SetCustomPanic(PanicActionType action) noexcept { _panicAction = action; }
  static PanicActionType CustomPanic() noexcept { return _panicAction; }

  /// Defines the scripts' list conversions "cslist_to_lua" and "lualist_to_cs" in the
  /// global table; throws when the interpreter has no global table (it is closed).
  static void RegisterGlobalFunctions(const engine::Ref<engine::LuaState>& env);

  /// The module part of a path for the global table: after the last "/" (not one at 0).
  static std::string ScriptNameOf(const std::string& scriptPath);

  /// Uses another loader (a folder of scripts instead of the pack).
  ZIN_HIDDEN void UseScriptLoader(engine::Ref<ALuaScriptLoader> loader) {
    m_ScriptLoader = std::move(loader);
  }

 private:
  void Initialize();
  void CheckUsable(const std::string& scriptPath, const char* what) const;
  /// Runs `require(scriptPath)` with the path passed as a value; the first result
  /// as a table, or null (`hadValue` false when the module gave nothing at all).
  engine::Ref<engine::LuaTable> RequireFirst(const std::string& scriptPath, bool& hadValue);
  engine::Ref<engine::LuaFunction> GlobalFunction(std::string_view name) const;
  engine::Ref<engine::LuaTable> CallNew(const std::string& scriptPath,
                                        std::span<const engine::ScriptValue> values);
  void DoUpdate(float deltaTime, float unscaledDeltaTime);
  void DoLateUpdate(float deltaTime, float unscaledDeltaTime);

  static inline engine::Ref<LuaEnvManager> _instance;
  static inline PanicActionType _panicAction = PanicActionType::Continue;

  engine::Ref<engine::LuaState> _env;
  bool _isRunning = false;
  engine::Ref<engine::LuaTable> _bridgeTable;
  std::int32_t _threadId = 0;
  std::string _dataPath;
  std::string _luaScriptPath;
  engine::Ref<engine::SceneObject> m_EnvSceneObject;
  engine::Ref<engine::LuaFunction> m_UpdateAction;
  engine::Ref<engine::LuaFunction> m_LateUpdateAction;
  engine::Ref<engine::LuaFunction> m_CreateScriptInstanceByManager;
  engine::Ref<engine::LuaFunction> m_DestroyScriptInstanceByManager;
  engine::Ref<engine::LuaFunction> m_OnPostCreateScriptInstanceByManager;
  engine::Ref<ALuaScriptLoader> m_ScriptLoader;
};

}  // namespace OrlamEngine::Lua
