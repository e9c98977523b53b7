/*
 * Sets up the Lua interpreter behind one shared instance, loads modules by path and drives the
 * entry script's frame callbacks. `CreateInstance` builds the environment, `Startup` loads the
 * entry script and ties it to two ticking components, and `Shuntdown` undoes only that second
 * step, so `Startup` can follow again on the same interpreter. Modules are loaded through
 * `RequireFirst`, which calls Lua's `require`, and that reaches the loader added in `Initialize`.
 * Script functions fetched in `Startup` are held until `Shuntdown`; outside that span, calls that
 * depend on them throw or do nothing.
 */
#include "script_host/lua_env_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/script/patch.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/update_behaviour.h"

namespace OrlamEngine::Lua {

using engine::Log;
using engine::LogLevel;
using engine::LuaFunction;
using engine::LuaTable;
using engine::Ref;

namespace {

// The script binding's own destroy hook (script tables and handlers), which ours wraps.
void (*bindingDestroyHook)(engine::Object&) = nullptr;

/// A binder that bound its script while its object was still inactive (a page whose
/// start-up step asked for its table) never had an Awake, so the scene destroys it
/// without OnDestroy. Its script instance must go all the same: the instance's
/// `selfBehaviour` holds the binder and the binder's helper holds the instance, a cycle
/// through native code that would keep the page's whole tree in memory.
void EndScriptOfDestroyed(engine::Object& object) {
  if (bindingDestroyHook) bindingDestroyHook(object);
  auto* binder = dynamic_cast<LuaBinderBehaviour*>(&object);
  // A binder that is no longer bound is left alone, so only an instance still held gets ended
  // here.
  if (binder && binder->IsValid()) binder->Helper()->Uninit();
}

/// Each new interpreter installs the binding's hook again: ours goes over it.
void HookScriptEnds() {
  // If our hook is already in place, saving it as the binding's hook would make
  // `EndScriptOfDestroyed` call itself without end.
  if (engine::Object::destroyHook == &EndScriptOfDestroyed) return;
  bindingDestroyHook = engine::Object::destroyHook;
  engine::Object::destroyHook = &EndScriptOfDestroyed;
}

}  // namespace

Ref<LuaEnvManager> LuaEnvManager::CreateInstance() {
  PATCHABLE_STATIC(LuaEnvManager, CreateInstance);
  if (!_instance) {
    _instance = engine::MakeRef<LuaEnvManager>();  // stored first: scripts run during set-up may ask for it
    _instance->Initialize();
  }
  return _instance;
}

Ref<LuaEnvManager> LuaEnvManager::GetInstance() { return _instance; }

void LuaEnvManager::DestroyInstance() {
  PATCHABLE_STATIC(LuaEnvManager, DestroyInstance);
  if (!_instance) return;
  // The shared pointer is emptied first, so code reached from "DoDestroy" gets null from
  // `GetInstance`. The local reference keeps the manager alive until this function returns.
  Ref<LuaEnvManager> manager = std::exchange(_instance, nullptr);
  try {
    // The order matters: `Shuntdown` still calls into scripts, so the interpreter must be open,
    // and the collection then runs after the bridge has been released. A standard exception from
    // one step skips the rest and is logged as a warning; the reference to the interpreter is
    // dropped either way.
    if (manager->_isRunning) manager->Shuntdown();
    manager->FullGC();
    if (manager->_env) manager->_env->Close();
  } catch (const std::exception& e) {
    Log(LogLevel::Warning, std::string("LuaEnvManager->OnDestroy:") + e.what());
  }
  manager->_env = nullptr;
}

void LuaEnvManager::Initialize() {
  // The hash is cut to 32 bits, so this is a tag for comparing threads and need not equal the
  // system's thread number.
  _threadId = static_cast<std::int32_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  _env = engine::MakeRef<engine::LuaState>();  // "rapidjson" and "pb" come with every interpreter
  // Must come after the interpreter is made, since making it installs the binding's hook, which
  // would otherwise replace ours.
  HookScriptEnds();
  Log(LogLevel::Info, "LuaEnvManager:OnInitialize->Start to init");
  auto globals = _env->Globals();
  globals->Set("isDebug", false);
  SetCustomPanic(PanicActionType::Continue);
  _dataPath = engine::DataFolder::Path().generic_string();
  std::replace(_dataPath.begin(), _dataPath.end(), '\\', '/');
  // Built from the cleaned data path, so it too has forward slashes only: "D:/Game" gives
  // "D:/Game/_Project/LuaScripts".
  _luaScriptPath = _dataPath + "/_Project/LuaScripts";
  globals->Set("DataPath", _dataPath);
  globals->Set("LuaScriptPath", _luaScriptPath);
  RegisterGlobalFunctions(_env);
  // Modules come only from the game's loader (and the built-in ones): no Lua or
  // native files from the working folder or the system's library paths.
  _env->Run("package.path = '' package.cpath = ''", "=env");
  m_ScriptLoader = engine::MakeRef<AddressableScriptLoader>();
  globals->Set("isUsingAddressable", true);
  // The loader is looked up at each require, so a replaced loader takes over at once.
  engine::Weak<LuaEnvManager> self(this);
  // The loader function holds the manager weakly. The manager owns the interpreter and the
  // interpreter keeps this function, so a strong reference would close a cycle and neither would
  // be released.
  _env->AddLoader([self](std::string_view module, std::string& chunkName) -> std::optional<std::string> {
    auto manager = self.Lock();
    if (!manager || !manager->m_ScriptLoader) return std::nullopt;
    chunkName = std::string(module);
    return manager->m_ScriptLoader->LoadScript(chunkName);
  });
  // Records before any script: scripts hand their tables to compiled code as records.
  Pelorin::Match3::LuaDatas::DataAutoRegister::Init(_env);
  Log(LogLevel::Info, "LuaEnvManager:OnInitialize->End to init");
}

void LuaEnvManager::RegisterGlobalFunctions(const Ref<engine::LuaState>& env) {
  PATCHABLE_STATIC(LuaEnvManager, RegisterGlobalFunctions, env);
  if (!env || !env->IsOpen())
    throw std::runtime_error(
        "LuaEnvManager::RegisterGlobalFunctions->no global table: the interpreter is closed");
  env->SetGlobalFunction("cslist_to_lua", &engine::LuaState::ListToTable);
  env->SetGlobalFunction("lualist_to_cs", &engine::LuaState::TableToList);
}

Ref<LuaTable> LuaEnvManager::Global() const { return IsValid() ? _env->Globals() : nullptr; }

void LuaEnvManager::CheckUsable(const std::string& scriptPath, const char* what) const {
  // `what` is the parameter's name for the message, as in "scriptPath must not be empty". An empty
  // path is reported before an invalid environment when both apply.
  if (scriptPath.empty()) throw std::invalid_argument(fmt::format("{} must not be empty", what));
  if (!IsValid()) throw LuaEnvInvalidException();
}

Ref<LuaFunction> LuaEnvManager::GlobalFunction(std::string_view name) const {
  // Looked up anew on each call, so a script that replaces a global such as `require` is followed
  // from the next call on; the functions `Startup` stores are not refreshed this way.
  return IsValid() ? _env->Globals()->GetFunction(name) : nullptr;
}

Ref<LuaTable> LuaEnvManager::RequireFirst(const std::string& scriptPath, bool& hadValue) {
  auto require = GlobalFunction("require");
  if (!require) throw std::runtime_error("the script environment has no require");
  int results = 0;
  // Lua's `require` remembers loaded modules, so a second request for the same path returns the
  // stored value and does not run the module again.
  auto table = require->CallForTable(results, scriptPath);  // the path is a value, never chunk text
  // Tells "no result" from "a result that is no table": a module that returns a number gives a
  // null table with `hadValue` true, and `RequireAndGetLocalTable` then returns null without
  // logging an error.
  hadValue = results > 0;
  return table;
}

void LuaEnvManager::Require(const std::string& scriptPath) {
  PATCHABLE(Require, scriptPath);
  CheckUsable(scriptPath, "scriptPath");
  bool hadValue = false;
  RequireFirst(scriptPath, hadValue);
}

Ref<LuaTable> LuaEnvManager::RequireAndGetLocalTable(const std::string& scriptPath) {
  PATCHABLE(RequireAndGetLocalTable, scriptPath);
  CheckUsable(scriptPath, "scriptPath");
  bool hadValue = false;
  auto table = RequireFirst(scriptPath, hadValue);
  if (!hadValue) Log(LogLevel::Error, "LuaEnvManager::RequireAndGetLocalTable->value is null");
  return table;
}

std::string LuaEnvManager::ScriptNameOf(const std::string& scriptPath) {
  const auto slash = scriptPath.rfind('/');
  // "Game/UI/Shop" gives "Shop", while "Shop" and "/Shop" stay whole. A path that ends in a slash,
  // such as "Game/", gives an empty name.
  if (slash == std::string::npos || slash == 0) return scriptPath;
  return scriptPath.substr(slash + 1);
}

Ref<LuaTable> LuaEnvManager::RequireAndGetGlobalTable(const std::string& scriptPath) {
  PATCHABLE(RequireAndGetGlobalTable, scriptPath);
  CheckUsable(scriptPath, "scriptPath");
  const std::string name = ScriptNameOf(scriptPath);
  // For "Game/UI/Shop" this looks for a global table "Shop", whoever defined it, and loads nothing
  // when it is there. Otherwise the module runs, its return value is ignored, and the result is
  // null if it did not set that global.
  if (auto table = _env->Globals()->GetTable(name)) return table;
  bool hadValue = false;
  RequireFirst(scriptPath, hadValue);
  return _env->Globals()->GetTable(name);
}

Ref<LuaTable> LuaEnvManager::CallNew(const std::string& scriptPath,
                                     std::span<const engine::ScriptValue> values) {
  auto luaClass = RequireAndGetLocalTable(scriptPath);
  if (!luaClass) {
    Log(LogLevel::Error, "LuaEnvManager::RequireAndInstanceLocalTable->luaClass is null");
    return nullptr;
  }
  auto make = luaClass->GetFunction("new");
  if (!make) return nullptr;
  int results = 0;
  const auto& v = values;
  // The last case reads six values without checking, so the count must be limited before the call:
  // the two overloads that take values throw above three texts or above six values.
  switch (values.size()) {  // the values go as separate arguments
    case 0: return make->CallForTable(results);
    case 1: return make->CallForTable(results, v[0]);
    case 2: return make->CallForTable(results, v[0], v[1]);
    case 3: return make->CallForTable(results, v[0], v[1], v[2]);
    case 4: return make->CallForTable(results, v[0], v[1], v[2], v[3]);
    case 5: return make->CallForTable(results, v[0], v[1], v[2], v[3], v[4]);
    default: return make->CallForTable(results, v[0], v[1], v[2], v[3], v[4], v[5]);
  }
}

Ref<LuaTable> LuaEnvManager::RequireAndInstanceLocalTable(const std::string& scriptPath) {
  PATCHABLE(RequireAndInstanceLocalTable, scriptPath);
  return CallNew(scriptPath, {});
}

Ref<LuaTable> LuaEnvManager::RequireAndInstanceLocalTable(const std::string& scriptPath,
                                                          const std::vector<std::string>& values) {
  PATCHABLE(RequireAndInstanceLocalTable, scriptPath, values);
  if (values.size() > 3) throw std::invalid_argument("at most three values go to a script's new");
  // Texts are turned into script values so that both kinds of argument share `CallNew`.
  const std::vector<engine::ScriptValue> texts(values.begin(), values.end());
  return CallNew(scriptPath, texts);
}

Ref<LuaTable> LuaEnvManager::RequireAndInstanceLocalTable(const std::string& scriptPath,
                                                          std::span<const engine::ScriptValue> values) {
  if (values.size() > 6) throw std::invalid_argument("at most six values go to a script's new");
  return CallNew(scriptPath, values);
}

void LuaEnvManager::Startup(const std::string& startupScriptPath, const std::vector<std::string>& values) {
  PATCHABLE(Startup, startupScriptPath, values);
  if (_isRunning) return;
  Log(LogLevel::Info, "LuaEnvManager:OnInitialize->Start to startup");
  // Set before any script runs, so a `Startup` reached from "DoStart" returns at once and does not
  // create a second ticking object.
  _isRunning = true;

  m_EnvSceneObject = engine::SceneObject::Create("Lua Env Behaviour");
  m_EnvSceneObject->DontDestroyOnLoad();
  // Weak again, because the manager holds the scene object whose components keep these handlers.
  engine::Weak<LuaEnvManager> self(this);
  auto update = m_EnvSceneObject->AddComponent<UpdateBehaviour>();
  // The interval is read here, so a later change to `UpdateIntervalFrame` counts from the next
  // `Startup`.
  update->IntervalFrame = UpdateIntervalFrame;
  update->UpdateEvent.Add([self](float dt, float unscaled) {
    if (auto m = self.Lock()) m->DoUpdate(dt, unscaled);
  });
  auto late = m_EnvSceneObject->AddComponent<LateUpdateBehaviour>();
  late->IntervalFrame = LateUpdateIntervalFrame;
  late->LateUpdateEvent.Add([self](float dt, float unscaled) {
    if (auto m = self.Lock()) m->DoLateUpdate(dt, unscaled);
  });

  // When the same entry script is started again after `Shuntdown`, `require` hands back the stored
  // table: its top-level code does not run again, but "DoStart" does.
  _bridgeTable = RequireAndGetLocalTable(startupScriptPath);
  if (_bridgeTable) {
    if (auto start = _bridgeTable->GetFunction("DoStart")) {
      // "DoStart" takes at most three texts: with four, the first three are passed and the fourth
      // is left out.
      switch (values.size()) {
        case 0: start->Call(); break;
        case 1: start->Call(values[0]); break;
        case 2: start->Call(values[0], values[1]); break;
        default: start->Call(values[0], values[1], values[2]); break;
      }
    }
    // Fetched after "DoStart", so functions it adds to the table are found. The references keep
    // these very functions; replacing the table's entries later does not change what the ticks
    // call.
    m_UpdateAction = _bridgeTable->GetFunction("DoUpdate");
    m_LateUpdateAction = _bridgeTable->GetFunction("DoLateUpdate");
  }
  // Fetched after the entry script has run, so globals it defines are found. During the first
  // "DoStart" they are still null, and `CreateScriptInstanceByLuaManager` throws. The third
  // global's name has no "ByManager" at its end, unlike the member that holds it.
  m_CreateScriptInstanceByManager = GlobalFunction("CreateScriptInstanceByManager");
  m_DestroyScriptInstanceByManager = GlobalFunction("DestroyScriptInstanceByManager");
  m_OnPostCreateScriptInstanceByManager = GlobalFunction("OnPostCreateScriptInstance");
  Log(LogLevel::Info, "LuaEnvManager:OnInitialize->End to startup");
}

void LuaEnvManager::Shuntdown() {
  PATCHABLE(Shuntdown);
  if (!_isRunning) return;
  Log(LogLevel::Info, "LuaEnvManager:OnInitialize->Start to shuntdown");
  // Cleared first, so a `Shuntdown` reached from "DoDestroy" returns at once.
  _isRunning = false;
  m_UpdateAction = m_LateUpdateAction = nullptr;
  m_CreateScriptInstanceByManager = m_DestroyScriptInstanceByManager = m_OnPostCreateScriptInstanceByManager =
      nullptr;
  // The ticks go before the bridge, so no frame callback can follow "DoDestroy". An object the
  // scene has already destroyed is skipped.
  if (auto tick = std::exchange(m_EnvSceneObject, nullptr); tick && tick->IsAlive()) tick->DestroyNow();
  // While "DoDestroy" runs, `BridgeTable()` is already null and the instance functions are
  // released: creating an instance through a script manager throws, and destroying one does
  // nothing.
  if (auto bridge = std::exchange(_bridgeTable, nullptr); bridge && bridge->IsValid()) {
    if (auto destroy = bridge->GetFunction("DoDestroy")) destroy->Call();
  }
  Log(LogLevel::Info, "LuaEnvManager:OnInitialize->end to shuntdown");
}

void LuaEnvManager::SwitchLoaderToGameStage() {
  PATCHABLE(SwitchLoaderToGameStage);
  if (m_ScriptLoader) m_ScriptLoader->SwitchToGameStage();
}

void LuaEnvManager::FullGC() {
  PATCHABLE(FullGC);
  // Does nothing without an open interpreter, so `DestroyInstance` can call it unchecked.
  if (IsValid()) _env->FullGc();
}

void LuaEnvManager::DoUpdate(float deltaTime, float unscaledDeltaTime) {
  // The collector step below does not depend on the script: it also runs when the entry script has
  // no "DoUpdate".
  if (!IsValid()) return;
  // The binding's housekeeping: released views go with the collector.
  _env->StepGc();
  if (m_UpdateAction) m_UpdateAction->Call(deltaTime, unscaledDeltaTime);
}

void LuaEnvManager::DoLateUpdate(float deltaTime, float unscaledDeltaTime) {
  if (IsValid() && m_LateUpdateAction) m_LateUpdateAction->Call(deltaTime, unscaledDeltaTime);
}

Ref<LuaTable> LuaEnvManager::CreateScriptInstanceByLuaManager(const std::string& managerName,
                                                              const std::string& scriptPath) {
  PATCHABLE(CreateScriptInstanceByLuaManager, managerName, scriptPath);
  if (managerName.empty() || scriptPath.empty())
    throw std::invalid_argument("managerName and scriptPath must not be empty");
  // A missing script function is reported like a closed environment, so this throws before
  // `Startup` and after `Shuntdown` even though the interpreter is open.
  if (!IsValid() || !m_CreateScriptInstanceByManager) throw LuaEnvInvalidException();
  int results = 0;
  return m_CreateScriptInstanceByManager->CallForTable(results, managerName, scriptPath);
}

void LuaEnvManager::DestroyScriptInstanceByLuaManager(const std::string& managerName,
                                                      const Ref<LuaTable>& instance) {
  PATCHABLE(DestroyScriptInstanceByLuaManager, managerName, instance);
  if (managerName.empty()) throw std::invalid_argument("managerName must not be empty");
  if (!IsValid()) throw LuaEnvInvalidException();
  // More lenient than creation: after `Shuntdown`, an owner that ends late can still hand back its
  // instance without an exception, as long as the interpreter is open. A null instance is ignored.
  if (instance && m_DestroyScriptInstanceByManager)
    m_DestroyScriptInstanceByManager->Call(managerName, instance);
}

void LuaEnvManager::OnPostCreateScriptInstanceByLuaManager(const std::string& managerName,
                                                           const Ref<LuaTable>& instance) {
  PATCHABLE(OnPostCreateScriptInstanceByLuaManager, managerName, instance);
  if (managerName.empty()) throw std::invalid_argument("managerName must not be empty");
  if (!IsValid() || !m_OnPostCreateScriptInstanceByManager) throw LuaEnvInvalidException();
  // Null is ignored only after the checks above, so a missing script function throws even when
  // there is no instance to report.
  if (instance) m_OnPostCreateScriptInstanceByManager->Call(managerName, instance);
}

}  // namespace OrlamEngine::Lua
