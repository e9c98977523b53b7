/*
 * Builds the transition scene in code and runs the hand-over from a battle to the home page. Build
 * wires the objects while they are inactive; waking them runs Awake and Start, and Start sends the
 * basic information request, then begins the Complete routine and the fade side by side. Complete
 * releases the battle's assets before it asks for the home page's, then waits on two conditions
 * through IECheckState. The flag set by the request's answer is what links Start to the second
 * wait.
 */
#include "script_host/preload_main_page_controller.h"

#include "config/battle_resource_loader.h"
#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_sheet.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "net/http_service.h"
#include "script_host/views/mobile_task_manager.h"
#include "tutorial/tutorial_manager.h"

namespace Pelorin::Match3::Controllers {

using Pelorin::Tools::PLDebug;

// Starts fully transparent, so that the fade begun in Start has a range to cover.
void PreloadMainPageController::Awake() {
  if (_canvasGroup) _canvasGroup->alpha = 0;
}

void PreloadMainPageController::Start() {
  Managers::MobileTaskManager::Instance().Clear();
  if (auto tutorial = Managers::TutorialManager::Instance()) tutorial->Clear();
  // Cleared before the request goes out, so an answer that arrives at once is not overwritten.
  _isBasicInfoUpdated = false;
  // The answer may come after the time limit, when this screen is already gone; a weak reference
  // lets the callback do nothing then.
  engine::Weak<PreloadMainPageController> self(this);
  if (auto http = Services::HttpService::Instance())
    http->UpdateUserBasicInfo([self] {
      if (auto c = self.Lock()) c->_isBasicInfoUpdated = true;
    });
  // Started before the canvas group test below, because the loading has to run even when there is
  // nothing to fade.
  engine::StartRoutine(*this, Complete());
  if (!_canvasGroup) return;
  engine::Weak<engine::CanvasGroup> group(_canvasGroup.Get());
  // With the group gone the getter answers 1, the fade's own target, and the setter writes
  // nothing.
  _fadeTweener = engine::tweens::To([group] { return group ? group.Raw()->alpha : 1.0f; },
                                    [group](float a) {
                                      if (group) group.Raw()->alpha = a;
                                    },
                                    1.0f, 0.5f);
  _fadeTweener->SetLink(Owner());
}

// The condition is tested before the first wait, so one that is already false, or an empty
// delegate, costs no frame. Time is added after each frame, so a limit of 10 ends on the first
// frame whose sum reaches 10. The routine does not tell which way it ended; the caller has to test
// its condition again.
engine::Routine PreloadMainPageController::IECheckState(float duration, ProgressDelegate checkState) {
  PATCHABLE_ROUTINE(IECheckState, duration, checkState);
  float elapsed = 0;
  while (checkState && checkState()) {
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
    if (duration != -1 && elapsed >= duration) co_return;
  }
}

engine::Routine PreloadMainPageController::Complete() {
  // Holds the controller across the waits, since its members are used after them.
  engine::Ref<PreloadMainPageController> self(this);
  auto battleLoader = Services::BattleResourceLoader::Instance();
  co_await engine::NextFrame();
  auto config = Services::ConfigResourceLoader::Instance();
  // What the home page loaded by name goes with the battle's assets; it loads again on demand.
  if (config) config->ReleaseResHandles();
  if (battleLoader) battleLoader->Release();
  battleLoader = nullptr;  // the dropped store goes now, with the battle's layouts
  co_await engine::NextFrame();
  // The battle's pictures on shared sheets (the board's, the effects') that nothing shows
  // any more give their memory back before the home page loads.
  engine::SpriteSheet::ReleaseUnusedPages();
  if (config) config->LoadPageResource(nullptr);
  PLDebug::Log("[ GameResult Transition Loading ] --> Waiting Load Config Page Data...");
  // The condition is also false without a config loader, so the wait then ends at once instead of
  // running without limit.
  co_await IECheckState(-1, [config] { return config && !config->IsPageInit(); });
  PLDebug::Log("[ GameResult Transition Loading ] --> Waiting Request User Basic Data...");
  // A lost answer must not hold the screen for ever: after the limit the home page
  // loads with the information it has.
  co_await IECheckState(kBasicInfoWaitSeconds, [self] { return !self->_isBasicInfoUpdated; });
  // Still false here means the time limit ended the wait rather than the answer.
  if (!_isBasicInfoUpdated)
    PLDebug::LogWarning("[ GameResult Transition Loading ] --> No basic data, going on");
  PLDebug::Log("[ GameResult Transition Loading ] --> Start to Load MainPage Scene...");
  if (config) config->LoadScene("MainPage", kSceneName);
}

void PreloadMainPageController::Register() {
  engine::SceneManager::RegisterScene(kSceneName, &PreloadMainPageController::Build);
}

bool PreloadMainPageController::Build(engine::Scene&) {
  auto camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(engine::Color{0.11f, 0.10f, 0.29f, 1.0f});
  auto root = engine::SceneObject::CreateWith<engine::RectTransform>("PreloadMainPage");
  root->SetActive(false);  // woken once whole, so the controller finds its screen
  root->AddComponent<engine::Canvas>();
  auto controller = root->AddComponent<PreloadMainPageController>();
  // Assigned while the root is inactive, because Awake and Start both read it.
  controller->_canvasGroup = root->AddComponent<engine::CanvasGroup>();
  auto screen = engine::SceneObject::CreateWith<engine::RectTransform>("Screen", root->GetTransform());
  auto rect = engine::RefCast<engine::RectTransform>(screen->GetTransform());
  // Anchors at opposite corners with no extra size make the screen fill its parent at any
  // resolution.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  // The same colour as the camera's background, so the backdrop looks constant during the fade and
  // only the caption is seen to appear.
  screen->AddComponent<engine::UiImage>()->color = glm::vec4(0.11f, 0.10f, 0.29f, 1.0f);
  auto caption = engine::SceneObject::CreateWith<engine::RectTransform>("Caption", screen->GetTransform());
  auto text = caption->AddComponent<engine::UiText>();
  // The English text is its own key in the string tables.
  text->SetText(::Pelorin::Tools::LurvikTools::Instance()->GetLocalizedString("Loading…"));
  text->SetFontSize(56);
  text->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  engine::RefCast<engine::RectTransform>(caption->GetTransform())->SetSizeDelta({800, 120});
  root->SetActive(true);
  return true;
}

}  // namespace Pelorin::Match3::Controllers
