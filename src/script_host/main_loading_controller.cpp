/*
 * Carries the start from the first frame to the launch of the game script. Awake, Start and one
 * later step in Update prepare the device, the panels and the services; loading then begins once,
 * on a login message from Android or a login already noted in HttpVal::isLogin. StartLoading
 * decides whether installed content may stay, then starts the asset system, whose callback
 * launches the update script. When completion is signalled, a newer app may be offered and the
 * game script is launched. Late callbacks reach the controller through weak references.
 */
#include "script_host/main_loading_controller.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "config/config_resource_loader.h"
#include "config/content/custom_catalog_utility.h"
#include "config/tuning_assets.h"
#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/pl_timer.h"
#include "core/signal_bus.h"
#include "engine/assets/assets.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_info.h"
#include "engine/platform/preferences.h"
#include "engine/script/patch.h"
#include "engine/ui/widgets/button.h"
#include "home/setting_views.h"
#include "net/http_service.h"
#include "net/pl_encryption.h"
#include "platform/analytics/statistics_types.h"
#include "platform/android_bridge.h"
#include "platform/device_performance_util.h"
#include "platform/sdk/pl_sdk_manager.h"
#include "script_host/launchers.h"
#include "script_host/lua_env_manager.h"
#include "ui/rewards/ad_trade_manager.h"
#include "ui/rewards/user_gift_local_manager.h"

namespace Pelorin::Match3::Controllers {

using Datas::Defines;
using engine::Log;
using engine::LogLevel;
using OrlamEngine::ConvertEvent;
using OrlamEngine::Version;
using Pelorin::Tools::PLDebug;

namespace {
constexpr std::string_view kAgreeKey = "tandrilsdk_agree_state";

void Convert(const std::string& id, const std::string& result = {}) { ConvertEvent(id, result, false); }

std::string_view LevelName(Utilities::DevicePerformanceLevel level) {
  using enum Utilities::DevicePerformanceLevel;
  return level == Low ? "Low" : level == High ? "High" : "Mid";
}

/// The device facts of the start-up log, one line each.
std::string DeviceReport() {
  const auto& gpu = engine::DeviceInfo::Graphics();
  return fmt::format("Device performace level: {0}\n", LevelName(Utilities::DevicePerformanceUtil::Level)) +
         "device:" + engine::DeviceInfo::DeviceModel() + "\n" +
         fmt::format("CPU core count:{0}\n", engine::DeviceInfo::ProcessorCount()) +
         fmt::format("graphices mem size:{0}\n", gpu.memoryMB) +
         fmt::format("system mem size: {0}\n", engine::DeviceInfo::SystemMemoryMB()) +
         fmt::format("TargetFrameRate:{0}\n", engine::DeviceInfo::TargetFrameRate()) +
         fmt::format("Resolution:{0} {1}", engine::DeviceInfo::ScreenWidth(),
                     engine::DeviceInfo::ScreenHeight());
}
}  // namespace

// A panel that is unassigned or already destroyed is passed over, so callers switch panels without
// testing them.
void MainLoadingController::SetShown(const engine::Ref<engine::SceneObject>& panel, bool shown) {
  if (panel && panel->IsAlive()) panel->SetActive(shown);
}

void MainLoadingController::Awake() {
  // The render resolution and frame rate suit the device before anything is drawn.
  Utilities::DevicePerformanceUtil::AdaptDeviceLevel();
  if (_splash && _splash->IsAlive()) _splash->DestroyLater();
}

void MainLoadingController::Start() {
  if (!_loadingStarted) SetShown(_progressPanel, false);  // a login may have come before the first frame
  Convert("MLCStart");
  if (_uiRoot && _uiRoot->IsAlive()) _uiRoot->DontDestroyOnLoad();
  ::Pelorin::Tools::PLTimer::CreateInstance();
  Services::HttpService::Instance()->LastScene = Defines::LastScene::Loading;
  _startStep = 1;  // the second step waits one frame
}

void MainLoadingController::Update() {
  // _startStep goes to 1 in Start and to 2 here, so this body runs in one frame only and later
  // frames do nothing.
  if (_startStep == 1) {
    _startStep = 2;
    // A missing key reads as 0, so the agreement shows until OnClickAgree has stored 1.
    SetShown(_agreePanel, engine::Preferences::GetInt(kAgreeKey, 0) == 0);
    PLDebug::Log(DeviceReport());
    Log(LogLevel::Info, "MainLoadingController Start");
    // Covers a login noted before this step; if a login message has already started the loading,
    // StartLoading returns at once.
    if (Defines::HttpVal::isLogin) StartLoading();
  }
}

bool MainLoadingController::ReceiveAndroidMsg(const std::string& method, const std::string& text) {
  using Handler = void (MainLoadingController::*)(const std::string&);
  // Names must match exactly. A new message needs a row here as well as its handler; without the
  // row ReceiveAndroidMsg returns false and nothing is called.
  static constexpr std::pair<std::string_view, Handler> kMessages[] = {
      {"ReceiveAndroidMsgLogin", &MainLoadingController::ReceiveAndroidMsgLogin},
      {"ReceiveAndroidMsgToken", &MainLoadingController::ReceiveAndroidMsgToken},
      {"ReceiveAndroidMsgIMEI", &MainLoadingController::ReceiveAndroidMsgIMEI},
      {"ReceiveAndroidMsgOAID", &MainLoadingController::ReceiveAndroidMsgOAID},
  };
  for (const auto& [name, handler] : kMessages)
    if (name == method) {
      (this->*handler)(text);
      return true;
    }
  return false;
}

// The flag is lowered and both panels are hidden first, so each result starts from the same state:
// "fail" and "cancel" bring back their own panel and leave the flag false, and any other text
// counts as a success and starts the loading.
void MainLoadingController::ReceiveAndroidMsgLogin(const std::string& login) {
  PATCHABLE(ReceiveAndroidMsgLogin, login);
  Defines::HttpVal::isLogin = false;
  SetShown(_loginFailPanel, false);
  SetShown(_loginPanel, false);
  if (login == "fail") return SetShown(_loginFailPanel, true);
  if (login == "cancel") return SetShown(_loginPanel, true);
  Defines::HttpVal::isLogin = true;
  StartLoading();
}

// Splits at ";" and stores by position: "7;tk;pic;nick;op" gives Uid "7", Token and UnionId "tk",
// Avatar "pic", Nickname "nick" and OpenId "op". Fields after the fifth are ignored.
void MainLoadingController::ReceiveAndroidMsgToken(const std::string& str) {
  PATCHABLE(ReceiveAndroidMsgToken, str);
  std::vector<std::string> f;
  std::stringstream in(str);
  for (std::string field; std::getline(in, field, ';');) f.push_back(field);
  // getline yields no empty last field, so "7;tk;pic;nick;" would count as four; the added one
  // makes it five and clears OpenId.
  if (!str.empty() && str.back() == ';') f.emplace_back();
  std::string* const targets[] = {&Defines::SDKData::Uid,      &Defines::SDKData::Token,
                                  &Defines::SDKData::UnionId,  &Defines::SDKData::Avatar,
                                  &Defines::SDKData::Nickname, &Defines::SDKData::OpenId};
  constexpr int kFieldOf[] = {0, 1, 1, 2, 3, 4};  // the second field fills Token and UnionId
  // A short message still stores the fields it has; the targets without a field keep their earlier
  // values.
  for (int i = 0; i < 6; ++i)
    if (kFieldOf[i] < static_cast<int>(f.size())) *targets[i] = f[kFieldOf[i]];
  if (f.size() < 5) Log(LogLevel::Error, fmt::format("ReceiveAndroidMsgToken: {} of 5 fields", f.size()));
}

void MainLoadingController::ReceiveAndroidMsgIMEI(const std::string& imei) {
  PATCHABLE(ReceiveAndroidMsgIMEI, imei);
  Defines::SDKData::Imei = imei;
}

void MainLoadingController::ReceiveAndroidMsgOAID(const std::string& oaid) {
  PATCHABLE(ReceiveAndroidMsgOAID, oaid);
  Defines::SDKData::Oaid = oaid;
}

void MainLoadingController::OnClickLoginSDK() {
  PATCHABLE(OnClickLoginSDK);
  SetShown(_loginFailPanel, false);
  SetShown(_loginPanel, false);
  ::Pelorin::Tools::AndroidBridge::Instance()->SendMsgToAndroid(engine::JsonObjectOfString("key", "login"));
}

void MainLoadingController::OnClickAgree() {
  PATCHABLE(OnClickAgree);
  engine::Preferences::SetInt(kAgreeKey, 1);
  SetShown(_agreePanel, false);
}

void MainLoadingController::OnClickNotAgree() {
  PATCHABLE(OnClickNotAgree);
  ::Pelorin::Tools::LurvikTools::Instance()->QuitGame();
}

std::string MainLoadingController::LocalVersionFilePath() const {
  return (engine::DataFolder::Path() / _localResouceSavedFile).generic_string();
}

// A missing file, a missing "resource_version" and a version that does not read all come back as
// nothing, which StartLoading treats as no installed content.
std::optional<Version> MainLoadingController::ReadLocalVersion() const {
  std::ifstream in(LocalVersionFilePath(), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // A file that does not read as a version costs the installed content, not the start.
  const auto field = engine::JsonStringMember(text.str(), "resource_version");
  if (!field) {
    Log(LogLevel::Warning, "the local content version file does not read: " + LocalVersionFilePath());
    return std::nullopt;
  }
  try {
    return Version(*field);
  } catch (const std::exception&) {
    Log(LogLevel::Warning, "the local content version does not read: " + *field);
    return std::nullopt;
  }
}

// Equal versions pass: local 1.4.2 is kept with app 1.4.2, while local 1.4.1 is not.
bool MainLoadingController::LocalVersionPasses(const Version& local, const Version& app) {
  return local.Major >= app.Major && local.Minor >= app.Minor && local.Build >= app.Build;
}

void MainLoadingController::RemoveLocalResourceFile() const {
  const std::string path = LocalVersionFilePath();
  Log(LogLevel::Info, fmt::format("RemoveLocalResourceFile filePath is {0}", path));
  // The error_code forms store a file system failure here instead of throwing it, so it cannot
  // stop the start.
  std::error_code error;
  if (std::filesystem::exists(path, error)) {
    Log(LogLevel::Info, "Exists filePath delete start");
    std::filesystem::remove(path, error);
  }
}

// Reached from a login message and from Update; the flag, set first, lets only one of them
// through. Old content must be sorted out before the asset system starts, since that picks its
// catalogue from what is left.
void MainLoadingController::StartLoading() {
  if (_loadingStarted) return;  // a second login success, or one before the start routine's second step
  _loadingStarted = true;
  SetShown(_progressPanel, true);
  Log(LogLevel::Info, "CustomAddressableUtility init process start");
  const auto local = ReadLocalVersion();
  Log(LogLevel::Info, fmt::format("local res vesion is {0}", local ? local->ToString() : std::string()));
  bool keep = false;
  if (local) {
    Version app;
    if (auto text = engine::JsonStringMember(_appConfig, "resource_version")) try {
        app = Version(*text);
      } catch (const std::exception&) {
        Log(LogLevel::Error, "the app configuration's resource_version does not read: " + *text);
      }
    Log(LogLevel::Info, fmt::format("app res vesion is {0}", app.ToString()));
    keep = LocalVersionPasses(*local, app);
    // The version file and the cached catalogue go together: a catalogue left behind would still
    // be the one the asset system starts from.
    if (!keep) {
      Log(LogLevel::Info, "Remove ResourceFile");
      Convert("MLCAddressableClearCache");
      RemoveLocalResourceFile();
      Services::CustomCatalogUtility::RemoveCachedCatalog();
    }
  } else {
    Log(LogLevel::Info, "local res vesion is null RemoveCachedCatalog");
    // With no readable version the cached catalogue cannot be matched against the app, so it is
    // dropped too.
    Services::CustomCatalogUtility::RemoveCachedCatalog();
  }
  // The asset system starts from the catalogue kept by an earlier update, else the shipped one.
  engine::Weak<MainLoadingController> self(this);
  // The result may arrive after the controller is gone, hence the weak reference and the IsAlive
  // test.
  Services::CustomCatalogUtility::InitAssetSystem(engine::Ref<engine::Component>(this), [self](bool success) {
    if (auto controller = self.Lock(); controller && controller->IsAlive())
      controller->OnAddressablesFinished(success);
  });
}

void MainLoadingController::OnAddressablesFinished(bool success) {
  Log(LogLevel::Info,
      fmt::format("CustomAddressableUtility init addressable result {0}", success ? "True" : "False"));
  Convert("MLCAddressableInit", success ? "True" : "False");
  if (!success) {
    Convert("InitAddressables", "QuitGame");
    ::Pelorin::Tools::LurvikTools::Instance()->QuitGame();
    return;
  }
  Convert("InitAddressables", "True");
  engine::Weak<MainLoadingController> self(this);
  // Clearing first leaves the listener below as the only one. It is in place before
  // StartLuaUpdate, so a completion raised while the script is still starting is not lost.
  Tools::SignalBus::OnUpdateComplete.Clear();
  Tools::SignalBus::OnUpdateComplete.Add([self](std::string configJson) {
    if (auto controller = self.Lock(); controller && controller->IsAlive())
      controller->OnUpdateComplete(configJson);
  });
  StartLuaUpdate();
  // Runs straight after the update script is started and does not wait for its completion.
  LateStart();
}

void MainLoadingController::LateStart() {
  Convert("MLCLateStart");
  ::Pelorin::Tools::PLSDKManager::Instance()->Init();
  using Tools::SignalBus;
  if (SignalBus::OnLogConstant)
    SignalBus::OnLogConstant(Types::StatisticsType::Brindles, Types::StatisticsEventType::device_connect,
                             nullptr);
  if (SignalBus::OnLogFront) SignalBus::OnLogFront("1001");
  // The day's advert and gift counters start again on a new local day.
  Managers::ADTradeManager::Instance()->Init();
  Managers::UserGiftLocalManager::Instance()->Init();
}

// The two events enclose the launch, so a first one without its "End" points to a break in
// between. The script gets the app's configuration and is started before LaunchGameLua switches
// the loader to the game stage.
void MainLoadingController::StartLuaUpdate() {
  Convert("MLCStartLuaUpdate");
  auto updater = engine::SceneObject::Create("UpdateLauncher")->AddComponent<OrlamEngine::UpdateLauncher>();
  updater->StartLua("Update/UpdateLauncher", _appConfig);
  Convert("MLCStartLuaUpdateEnd");
}

void MainLoadingController::OnUpdateComplete(const std::string& configJson) {
  // A catalogue fetched during this run becomes the next launch's start catalogue.
  Services::CustomCatalogUtility::SetUpdateSucceed();
  Log(LogLevel::Info, "CustomAddressableUtility LaunchGameLua");
  // The prompt does not hold the game back: the launch follows without waiting for the player's
  // answer.
  OfferAppUpdate(configJson);
  LaunchGameLua(configJson);
}

// Compares major, then minor, then build as numbers: 1.10.0 is newer than 1.9.9, and an equal
// version is no offer. If either side has no readable version the answer is false.
bool MainLoadingController::OffersNewerApp(const std::string& appConfig, const std::string& serverConfig) {
  const auto versionIn = [](const std::string& json) -> std::optional<Version> {
    const auto text = engine::JsonStringMember(json, "app_version");
    if (!text) return std::nullopt;
    try {
      const Version version(*text);
      // A negative major counts as unreadable and falls through to the warning.
      if (version.Major >= 0) return version;
    } catch (const std::exception&) {
    }
    Log(LogLevel::Warning, "an app version does not read: " + *text);
    return std::nullopt;
  };
  const auto offered = versionIn(serverConfig);
  const auto running = offered ? versionIn(appConfig) : std::nullopt;
  if (!offered || !running) return false;
  return std::tie(offered->Major, offered->Minor, offered->Build) >
         std::tie(running->Major, running->Minor, running->Build);
}

void MainLoadingController::OfferAppUpdate(const std::string& configJson) {
  if (!OffersNewerApp(_appConfig, configJson)) return;
  Log(LogLevel::Info, "the server offers a newer app version: opening the update prompt");
  auto loader = Services::ConfigResourceLoader::Instance();
  loader->Init();
  // The callback captures nothing, so it works even if the controller is gone when the layout
  // arrives.
  loader->LoadUpgradeResource([](engine::Ref<engine::LayoutAsset> layout) {
    const auto prompt = layout ? layout->Instantiate(nullptr) : nullptr;
    const auto view = prompt ? prompt->GetComponent<Views::UIVersionView>() : nullptr;
    if (!view) return;            // the load named what was missing
    prompt->DontDestroyOnLoad();  // it stays over the home page until the player closes it
    view->Init();
    view->Open();
    if (const auto later = prompt->GetTransform()->Find("Window/Body/LaterButton"))
      if (const auto button = later->Owner().GetComponent<engine::Button>()) {
        // The button belongs to the prompt that holds the view; a strong reference in its listener
        // would let the view be kept alive by its own child.
        engine::Weak<Views::UIVersionView> weak(view.Get());
        button->onClick.Add([weak] {
          if (auto self = weak.Lock()) self->Close();
        });
      }
  });
}

void MainLoadingController::LaunchGameLua(const std::string& configJson) {
  // The body cipher's key is a content setting, ready before any script can encipher.
  ::Pelorin::Tools::PLEncryption::InitWithKey(Datas::TuningAssets::LoadNetSettings()->CipherKey);
  // The switch comes before the launcher exists, so that "Game/Launcher" and the modules it
  // requires are looked up in the game stage.
  OrlamEngine::Lua::LuaEnvManager::CreateInstance()->SwitchLoaderToGameStage();
  Convert("MLCLaunchGameLua");
  Tools::SignalBus::OnUpdateComplete.Clear();
  auto launcher = engine::SceneObject::Create("GameLauncher")->AddComponent<OrlamEngine::Launcher>();
  Convert("MLCLauncher");
  launcher->Startup("Game/Launcher", _appConfig, configJson);
}

}  // namespace Pelorin::Match3::Controllers
