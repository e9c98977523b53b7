#include "script_host/first_scene.h"

#include <functional>

#include "board_view/sound/audio_manager.h"
#include "engine/core/json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "platform/android_bridge.h"
#include "script_host/main_loading_controller.h"

namespace Pelorin::Match3::Controllers {

namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;

struct Box {
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, position{0.0f}, size{100.0f};
};

Box Centered(glm::vec2 position, glm::vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }

Ref<RectTransform> MakeRect(const std::string& name, const Ref<RectTransform>& parent, const Box& b) {
  auto o = SceneObject::CreateWith<RectTransform>(name, parent);
  auto r = engine::RefCast<RectTransform>(o->GetTransform());
  r->SetAnchors(b.anchorMin, b.anchorMax);
  r->SetSizeDelta(b.size);
  r->SetAnchoredPosition(b.position);
  return r;
}

Ref<RectTransform> Panel(const std::string& name, const Ref<RectTransform>& parent, const Box& b,
                         glm::vec4 color) {
  auto r = MakeRect(name, parent, b);
  r->Owner().AddComponent<engine::UiImage>()->color = color;
  return r;
}

void Label(const std::string& name, const Ref<RectTransform>& parent, const Box& b, const std::string& text,
           float size) {
  auto label = MakeRect(name, parent, b)->Owner().AddComponent<engine::UiText>();
  label->SetFontSize(size);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetText(text);
  label->raycastTarget = false;
}

void ButtonOf(const std::string& name, const Ref<RectTransform>& parent, glm::vec2 position,
              const std::string& text, glm::vec4 color, std::function<void()> onClick) {
  auto r = Panel(name, parent, Centered(position, {360, 110}), color);
  auto button = r->Owner().AddComponent<engine::Button>();
  button->targetGraphic = r->Owner().GetComponent<engine::UiImage>();
  button->onClick.Add(std::move(onClick));
  Label("Text", r, {{0, 0}, {1, 1}, {0, 0}, {0, 0}}, text, 44);
}

constexpr glm::vec4 kBackdrop{0.09f, 0.11f, 0.22f, 1};
constexpr glm::vec4 kCard{0.16f, 0.19f, 0.36f, 0.97f};
constexpr glm::vec4 kGreen{0.22f, 0.62f, 0.36f, 1};
constexpr glm::vec4 kGrey{0.38f, 0.40f, 0.48f, 1};
const Box kFull{{0, 0}, {1, 1}, {0, 0}, {0, 0}};

/// A centred card with a title, a message and room for buttons below.
Ref<RectTransform> Card(const std::string& name, const Ref<RectTransform>& root, const std::string& title,
                        const std::string& message) {
  auto shade = Panel(name, root, kFull, {0, 0, 0, 0.55f});
  auto card = Panel("Card", shade, Centered({0, 0}, {860, 700}), kCard);
  Label("Title", card, {{0.5f, 1}, {0.5f, 1}, {0, -90}, {780, 90}}, title, 56);
  Label("Message", card, Centered({0, 40}, {760, 320}), message, 36);
  return card;
}

}  // namespace

std::string FirstScene::AppConfig() {
  engine::Json::Members config = {{"resource_version", "1.0.0"},
                                  {"app_version", "1.0.0"},
                                  {"server", ServerUri},
                                  {"app_name", "Zintaro"}};
  return engine::Json(std::move(config)).Dump();
}

void FirstScene::Register() { engine::SceneManager::RegisterScene(kName, &FirstScene::Build); }

bool FirstScene::Build(engine::Scene&) {
  auto rootObject = SceneObject::CreateWith<RectTransform>("UIRoot");
  rootObject->AddComponent<engine::Canvas>();
  auto root = engine::RefCast<RectTransform>(rootObject->GetTransform());
  auto controllerObject = SceneObject::Create("MainLoadingController");
  // Made inactive so its fields are wired before it wakes.
  controllerObject->SetActive(false);
  auto controller = controllerObject->AddComponent<MainLoadingController>();
  engine::Weak<MainLoadingController> weak(controller.Get());
  auto call = [weak](void (MainLoadingController::*method)()) {
    return [weak, method] {
      if (auto c = weak.Lock(); c && c->IsAlive()) (c.Get()->*method)();
    };
  };

  Panel("Background", root, kFull, kBackdrop);
  auto logo = MakeRect("Logo", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 640}, {900, 220}});
  Label("Title", logo, kFull, "ZINTARO", 150);
  Label("Tagline", root, Centered({0, 500}, {900, 80}), "Match. Battle. Win.", 44);

  auto progress = MakeRect("ProgressPanel", root, {{0.5f, 0}, {0.5f, 0}, {0, 300}, {800, 160}});
  Panel("Track", progress, Centered({0, -30}, {760, 28}), {1, 1, 1, 0.18f});
  Panel("Bar", progress, Centered({-160, -30}, {440, 28}), kGreen);
  Label("Text", progress, Centered({0, 40}, {760, 60}), "Loading…", 40);

  auto loginPanel = Card("LoginPanel", root, "Login cancelled", "Log in to play and keep your progress.");
  ButtonOf("LoginButton", loginPanel, {0, -220}, "Log in", kGreen,
           call(&MainLoadingController::OnClickLoginSDK));
  auto failPanel = Card("LoginFailPanel", root, "Login failed", "We could not log you in. Please try again.");
  ButtonOf("LoginButton", failPanel, {0, -220}, "Try again", kGreen,
           call(&MainLoadingController::OnClickLoginSDK));
  auto agreePanel = Card("AgreePanel", root, "Privacy",
                         "We keep your account, your games and a few device facts to run the game. "
                         "Please read and accept our privacy terms to go on.");
  ButtonOf("AgreeButton", agreePanel, {200, -220}, "Agree", kGreen,
           call(&MainLoadingController::OnClickAgree));
  ButtonOf("DeclineButton", agreePanel, {-200, -220}, "Decline", kGrey,
           call(&MainLoadingController::OnClickNotAgree));

  for (const auto& panel : {loginPanel, failPanel}) panel->Parent()->Owner().SetActive(false);
  controller->_uiRoot = rootObject;
  controller->_canvasTsfm = root;
  controller->_logoImg = logo->GetSceneObject();
  controller->_appConfig = AppConfig();
  controller->_progressPanel = progress->GetSceneObject();
  controller->_loginPanel = loginPanel->Parent()->GetSceneObject();
  controller->_loginFailPanel = failPanel->Parent()->GetSceneObject();
  controller->_agreePanel = agreePanel->Parent()->GetSceneObject();
  controllerObject->SetActive(true);
  // The sound player and the listener live from here to the end of the run.
  SceneObject::Create("AudioManager")->AddComponent<Managers::AudioManager>();
  SceneObject::Create("AudioListener")->AddComponent<Managers::AudioListenerSingle>();

  ::Pelorin::Tools::AndroidBridge::Instance()->SetReceiver(
      [weak](const std::string& method, const std::string& text) {
        if (auto c = weak.Lock(); c && c->IsAlive()) c->ReceiveAndroidMsg(method, text);
      });
  return true;
}

}  // namespace Pelorin::Match3::Controllers
