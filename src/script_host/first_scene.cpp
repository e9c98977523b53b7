#include "script_host/first_scene.h"

#include <memory>
#include <utility>
#include <vector>

#include "board_view/sound/audio_manager.h"
#include "config/chosen_language.h"
#include "config/config_resource_loader.h"
#include "core/pl_log_saver.h"
#include "engine/assets/layout_asset.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "platform/android_bridge.h"
#include "script_host/main_loading_controller.h"

namespace Pelorin::Match3::Controllers {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Weak;

/// The log saver comes first, so that the whole start is in this run's log file; it is
/// kept across scenes, and a first scene loaded again in the same run finds it there.
void EnsureLogSaver() {
  if (SceneObject::FindObjectOfType<::Pelorin::Tools::PLLogSaver>(true)) return;
  SceneObject::Create("PLLogSaver")->AddComponent<::Pelorin::Tools::PLLogSaver>();
}

/// The platform's messages that arrive before the launch screen is up: the controller
/// hears them, in order, once its parts are wired.
struct HeldMessages {
  bool ready = false;
  std::vector<std::pair<std::string, std::string>> messages;
};

/// The part of the launch screen at `path`, or none (a layout without it is logged).
Ref<SceneObject> Part(const Ref<SceneObject>& screen, const std::string& path) {
  const auto found = screen->GetTransform()->Find(path);
  if (!found) engine::Log(engine::LogLevel::Error, "the launch screen has no " + path);
  return found ? found->GetSceneObject() : nullptr;
}

void OnPressed(const Ref<SceneObject>& screen, const std::string& path, Weak<MainLoadingController> weak,
               void (MainLoadingController::*method)()) {
  const auto part = Part(screen, path);
  const auto button = part ? part->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.Add([weak, method] {
    if (auto c = weak.Lock(); c && c->IsAlive()) (c.Get()->*method)();
  });
}

/// Puts the launch screen's layout under the loading canvas, hands its parts to the
/// controller and wakes it.
void ShowLaunchScreen(const Ref<engine::LayoutAsset>& layout, const Ref<MainLoadingController>& controller) {
  const auto screen = layout ? layout->Instantiate(controller->_canvasTsfm) : nullptr;
  if (!screen) {
    engine::Log(engine::LogLevel::Error,
                "the launch screen's layout did not load: the start goes on without it");
  } else {
    Weak<MainLoadingController> weak(controller.Get());
    controller->_logoImg = Part(screen, "Logo");
    controller->_progressPanel = Part(screen, "ProgressPanel");
    controller->_agreePanel = Part(screen, "AgreePanel");
    controller->_loginPanel = Part(screen, "LoginPanel");
    controller->_loginFailPanel = Part(screen, "LoginFailPanel");
    OnPressed(screen, "AgreePanel/Window/Body/AgreeButton", weak, &MainLoadingController::OnClickAgree);
    OnPressed(screen, "AgreePanel/Window/Body/DeclineButton", weak, &MainLoadingController::OnClickNotAgree);
    OnPressed(screen, "LoginPanel/Window/Body/LoginButton", weak, &MainLoadingController::OnClickLoginSDK);
    OnPressed(screen, "LoginFailPanel/Window/Body/LoginButton", weak,
              &MainLoadingController::OnClickLoginSDK);
  }
  controller->GetSceneObject()->SetActive(true);
}

}  // namespace

std::string FirstScene::AppConfig() {
  engine::Json::Members config = {{"resource_version", "1.0.0"},
                                  {"app_version", "1.0.0"},
                                  {"server", ServerUri},
                                  // Where the content update is fetched from: the game server's pack.
                                  {"content_server", ServerUri + "/content"},
                                  {"app_name", "Zintaro"}};
  return engine::Json(std::move(config)).Dump();
}

void FirstScene::Register() { engine::SceneManager::RegisterScene(kName, &FirstScene::Build); }

bool FirstScene::Build(engine::Scene&) {
  EnsureLogSaver();
  auto rootObject = SceneObject::CreateWith<engine::RectTransform>("UIRoot");
  rootObject->AddComponent<engine::Canvas>();
  auto controllerObject = SceneObject::Create("MainLoadingController");
  // Inactive until the launch screen's parts are wired.
  controllerObject->SetActive(false);
  auto controller = controllerObject->AddComponent<MainLoadingController>();
  controller->_uiRoot = rootObject;
  controller->_canvasTsfm = rootObject->GetTransform();
  controller->_appConfig = AppConfig();
  // The sound player and the listener live from here to the end of the run.
  SceneObject::Create("AudioManager")->AddComponent<Managers::AudioManager>();
  SceneObject::Create("AudioListener")->AddComponent<Managers::AudioListenerSingle>();

  auto held = std::make_shared<HeldMessages>();
  Weak<MainLoadingController> weak(controller.Get());
  ::Pelorin::Tools::AndroidBridge::Instance()->SetReceiver(
      [weak, held](const std::string& method, const std::string& text) {
        if (!held->ready)
          held->messages.emplace_back(method, text);
        else if (auto c = weak.Lock(); c && c->IsAlive())
          c->ReceiveAndroidMsg(method, text);
      });
  // The launch screen speaks the player's language from its first frame.
  Services::ReadTextsInChosenLanguage();
  auto loader = Services::ConfigResourceLoader::Instance();
  loader->Init();
  loader->LoadInitResource([weak, held](Ref<engine::LayoutAsset> layout) {
    auto c = weak.Lock();
    if (!c || !c->IsAlive()) return;
    ShowLaunchScreen(layout, c);
    held->ready = true;
    for (const auto& [method, text] : std::exchange(held->messages, {})) c->ReceiveAndroidMsg(method, text);
  });
  return true;
}

}  // namespace Pelorin::Match3::Controllers
