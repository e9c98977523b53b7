/*
 * Runs the updater script and then the game script through `LuaEnvManager`, and sends analytics
 * events at steps of the updater phase. The updater script is given a finish callback, which only
 * stores the configuration JSON and starts a step counter. `Update` then does the rest a frame at
 * a time: it shuts the script environment down, passes the JSON on through a signal and destroys
 * the launcher's object. The game phase keeps its object across scenes and takes the shared
 * services down when it is destroyed.
 */
#include "script_host/launchers.h"

#include <functional>

#include "battle/link/ws_manager.h"
#include "core/defines.h"
#include "core/signal_bus.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/platform/device_info.h"
#include "engine/platform/locale_info.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "platform/analytics/event_analytics_manager.h"
#include "script_host/lua_env_manager.h"

namespace OrlamEngine {

using Lua::LuaEnvManager;
using Pelorin::Match3::Tools::SignalBus;

void ConvertEvent(const std::string& eventId, const std::string& result, bool alwaysCountry) {
  if (eventId.empty()) return;
  using engine::ScriptValue;
  auto props = Pelorin::Tools::AnalyticsProps::New();
  props.Set("event_id", ScriptValue(eventId));
  const std::string country = Pelorin::Match3::Datas::Defines::HttpVal::CountryCode;
  // With `alwaysCountry` an unknown country still goes out as an empty `country_code`; without it
  // the key is left out.
  if (alwaysCountry || !country.empty()) props.Set("country_code", ScriptValue(country));
  props.Set("system_code", ScriptValue(engine::LocaleInfo::RegionCode()));
  props.Set("ram", ScriptValue(std::int32_t{engine::DeviceInfo::SystemMemoryMB()}));
  if (!result.empty()) props.Set("convert_event_result", ScriptValue(result));
  Pelorin::Tools::EventAnalyticsManager::Instance()->LogEvent("convert_event", props);
}

void UpdateLauncher::Awake() { LuaEnvManager::CreateInstance(); }

void UpdateLauncher::StartLua(const std::string& scriptPath, const std::string& appConfig) {
  PATCHABLE(StartLua, scriptPath, appConfig);
  ConvertEvent("ULStartLua");
  auto env = LuaEnvManager::CreateInstance();
  // An empty path starts no script, but a bridge must then exist already, or the call ends in the
  // throw below.
  if (!scriptPath.empty()) env->Startup(scriptPath, {appConfig});
  auto bridge = env->BridgeTable();
  if (!bridge) {
    engine::Log(engine::LogLevel::Error, "the updater script gave no bridge: " + scriptPath);
    throw std::runtime_error("the updater script gave no bridge: " + scriptPath);
  }
  // Weak, because the script keeps the callback and may call it after this launcher is gone; the
  // report is then dropped.
  engine::Weak<UpdateLauncher> self(this);
  std::function<void(std::string)> finished = [self](std::string configJson) {
    if (auto launcher = self.Lock(); launcher && launcher->IsAlive()) launcher->OnUpdateFinish(configJson);
  };
  bridge->CallStatic("SetFinishedCallback", finished);
  ConvertEvent("ULStartLuaEnd");
}

void UpdateLauncher::OnUpdateFinish(const std::string& configJson) {
  PATCHABLE(OnUpdateFinish, configJson);
  ConvertEvent("ULOnUpdateFinish");
  engine::Log(engine::LogLevel::Info, "Lua UdpateLauncher->Update Finished,config = " + configJson);
  if (_finishStep > 0) return;  // a second report while the restart runs changes nothing
  _configJson = configJson;
  // Only marked here: the call comes from the updater script itself, so the shutdown of its
  // environment waits for `Update`.
  _finishStep = 1;
}

void UpdateLauncher::Update() {
  if (_finishStep == 0) return;
  // The switch sees the value before the increment: a report sets 1, the next three updates run
  // case 1, case 2 and the default, and the default puts it back to 0.
  switch (_finishStep++) {
    case 1:  // one frame after the report: the updater bridge goes
      LuaEnvManager::CreateInstance()->Shuntdown();
      ConvertEvent("ULOnUpdateFinishEnd");
      break;
    case 2:
      if (SignalBus::OnUpdateComplete.Count() > 0) SignalBus::OnUpdateComplete(_configJson);
      break;
    default:
      _finishStep = 0;
      if (auto owner = GetSceneObject()) owner->DestroyLater();
      break;
  }
}

void Launcher::Awake() {
  Owner().DontDestroyOnLoad();
  LuaEnvManager::CreateInstance();
  Pelorin::Tools::WSManager::CreateInstance();
}

void Launcher::Startup(const std::string& scriptPath, const std::string& appConfig,
                       const std::string& serverConfig) {
  PATCHABLE(Startup, scriptPath, appConfig, serverConfig);
  LuaEnvManager::CreateInstance()->Startup(scriptPath, {appConfig, serverConfig});
}

// The battle socket goes first: its handlers are script functions. The HTTP service
// goes last: the scripts' shutdown may still send through it.
void Launcher::OnDestroy() {
  Pelorin::Tools::WSManager::DestroyInstance();
  LuaEnvManager::DestroyInstance();
  Pelorin::Match3::Services::HttpService::Instance()->Dispose();
}

}  // namespace OrlamEngine
