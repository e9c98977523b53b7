#include "platform/game_start.h"

#include <malloc.h>

#include <filesystem>

#include "battle/battle_scene.h"
#include "battle/link/ws_manager.h"
#include "config/tuning_assets.h"
#include "core/game_layers.h"
#include "debug/debug_entry.h"
#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/data_folder.h"
#include "engine/render/display_loop.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/ui_renderer.h"
#include "home/main_page_scene.h"
#include "platform/analytics/crash_report_manager.h"
#include "platform/android_bridge.h"
#include "script_host/first_scene.h"
#include "script_host/lua_env_manager.h"
#include "script_host/preload_main_page_controller.h"

namespace zintaro {

using namespace engine;

namespace {

// Allocations from this size get pages of their own (glibc's default, held fixed).
constexpr int kOwnPagesFrom = 128 * 1024;

/// The build's packed content: the nearest "content" folder above the program.
std::filesystem::path PackDir() {
  std::error_code error;
  auto dir = std::filesystem::canonical("/proc/self/exe", error).parent_path();
  if (error) dir = std::filesystem::current_path();
  for (auto at = dir; at.has_relative_path(); at = at.parent_path())
    if (std::filesystem::exists(at / "content" / "catalogue.json", error)) return at / "content";
  return dir.parent_path() / "content";
}

/// The first scene: the loading screen, whose controller waits for the platform login.
bool OpenFirstScene() {
  if (!Assets::IsInitialised() && !Assets::Initialise({PackDir(), DataFolder::Path() / "cache", {}})) {
    Log(LogLevel::Error, "the game's content could not be opened from " + PackDir().string());
    return false;
  }
  Pelorin::Match3::Controllers::FirstScene::Register();
  Pelorin::Match3::Controllers::BattleScene::Register();
  Pelorin::Match3::Controllers::MainPageScene::Register();
  Pelorin::Match3::Controllers::PreloadMainPageController::Register();
  if (!SceneManager::LoadScene(Pelorin::Match3::Controllers::FirstScene::kName)) return false;
  Pelorin::Tools::AndroidBridge::Instance()->AnnounceDesktopLogin();  // the phone reports its login unasked
  return true;
}

/// The crash reports start before any scene, as the reporting service does on a phone.
void StartCrashReports() {
  CrashReporter::Init(&Pelorin::Tools::CrashReportOptionsConfiguration::Configure);
  Pelorin::Tools::CrashReportManager::Instance();
}

/// Raises `Ready` after the first step, so the first scene's objects have started.
void RaiseReadyAfterFirstStep() {
  static int id = 0;
  id = Application::AddSystem(Phase::AfterStep, "game ready", [] {
    Application::RemoveSystem(id);
    GameStart::Ready();
  });
}

}  // namespace

bool GameStart::Open(DisplayMode mode) {
  // Pictures are large buffers that live as long as a scene: each goes back to the system
  // when freed, instead of the allocator raising its threshold and keeping the last
  // scene's pages as the next one's high-water mark.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  DisplayOptions options;
  options.mode = mode;
  Display::OpenOrFallBack(options);
  DisplayLoop::Connect();
  // The sound channels step with the game: one-shots end when their clip has played and
  // the scene's sounds stop when it goes. Only a window plays them aloud.
  Audio::Initialise(mode == DisplayMode::Window ? AudioDevice::Auto : AudioDevice::Silent);
  Pelorin::Match3::Tools::GameLayers::Register();  // before any layout places objects on them
  InstallMotionSystems();
  UiRenderer::Install();
  // The back key never quits by itself: the home page answers it (its popups, then its quit
  // dialog), and elsewhere (a battle, a result, a loading screen) a stray press is ignored
  // rather than ending the game unasked. The window's close button still quits.
  StartCrashReports();
  if (!OpenFirstScene()) return false;
  // Testers' builds switch the debug tools on in the debug settings; a release's leave them off.
  Pelorin::Test::DebugEntry::OpenIfEnabled(Pelorin::Match3::Datas::TuningAssets::LoadDebugDatas());
  RaiseReadyAfterFirstStep();
  return true;
}

void GameStart::Close() {
  Application::QuitNow();
  CrashReporter::Close();
  Pelorin::Tools::WSManager::DestroyInstance();
  OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
  Audio::Shutdown();
  Display::Close();
}

Ref<LuaState> GameStart::Lua() { return OrlamEngine::Lua::LuaEnvManager::CreateInstance()->Env(); }

}  // namespace zintaro
