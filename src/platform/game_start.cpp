#include "platform/game_start.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/render/display_loop.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_renderer.h"
#include "script_host/lua_env_manager.h"

namespace zintaro {

using namespace engine;

namespace {

/// The first scene. Nothing but the engine's frame loop is up so far.
bool OpenFirstScene() { return true; }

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
  DisplayOptions options;
  options.mode = mode;
  Display::OpenOrFallBack(options);
  DisplayLoop::Connect();
  InstallMotionSystems();
  UiRenderer::Install();
  EventSystem::BackPressed.Add([] { Application::Quit(); });
  if (!OpenFirstScene()) return false;
  RaiseReadyAfterFirstStep();
  return true;
}

void GameStart::Close() {
  Application::QuitNow();
  OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
  Display::Close();
}

Ref<LuaState> GameStart::Lua() { return OrlamEngine::Lua::LuaEnvManager::CreateInstance()->Env(); }

}  // namespace zintaro
