#include "engine/ui/ui_probe.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {
namespace {

/// The object whose click receiver a press on `object` reaches: the first one from it up.
Ref<SceneObject> ClickReceiverFrom(Ref<SceneObject> object) {
  for (auto t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
    auto owner = t->GetSceneObject();
    if (!owner) break;
    for (const auto& c : owner->Components())
      if (dynamic_cast<IPointerClickHandler*>(c.Get()) && c->IsActiveAndEnabled()) return owner;
  }
  return nullptr;
}

/// Click receivers that are active, enabled and, for controls, interactable; one entry an
/// object. With a name, only objects of that name: the name is the cheap test, and drivers
/// ask after one button every step.
std::vector<Ref<SceneObject>> Receivers(std::optional<std::string_view> name = std::nullopt) {
  std::vector<Ref<SceneObject>> out;
  for (const auto& c : SceneObject::FindObjectsOfType<Component>()) {
    if (name && c->Owner().Name() != *name) continue;
    if (!dynamic_cast<IPointerClickHandler*>(c.Get()) || !c->IsActiveAndEnabled()) continue;
    if (auto* s = dynamic_cast<Selectable*>(c.Get()); s && !s->IsInteractable()) continue;
    auto& owner = c->Owner();
    if (out.empty() || out.back().Get() != &owner) out.push_back(Ref<SceneObject>(&owner));
  }
  return out;
}

/// The centre of `object` on screen, or empty with the reason.
std::optional<glm::vec2> Reach(const Ref<SceneObject>& object, std::string* why) {
  auto rect = RefCast<RectTransform>(object->GetTransform());
  auto canvas = object->GetComponentInParent<Canvas>();
  if (!rect || !canvas) {
    if (why) *why = fmt::format("'{}' is not on a canvas", object->Name());
    return std::nullopt;
  }
  auto corners = rect->GetWorldCorners();
  glm::vec2 screen = canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
  glm::vec2 size = Canvas::ScreenSize();
  if (screen.x < 0 || screen.y < 0 || screen.x >= size.x || screen.y >= size.y) {
    if (why) *why = fmt::format("'{}' is off screen at ({:.0f}, {:.0f})", object->Name(), screen.x, screen.y);
    return std::nullopt;
  }
  auto top = EventSystem::RaycastTop(screen);
  auto reached = top ? ClickReceiverFrom(top->GetSceneObject()) : nullptr;
  if (reached.Get() == object.Get()) return screen;
  if (why) {
    if (top)
      *why = fmt::format("'{}' is covered by '{}'", object->Name(), top->GetSceneObject()->Name());
    else
      *why = fmt::format("nothing catches a press on '{}'", object->Name());
  }
  return std::nullopt;
}

}  // namespace

std::vector<UiProbe::Target> UiProbe::Pressable() {
  std::vector<Target> out;
  for (const auto& object : Receivers())
    if (auto screen = Reach(object, nullptr)) out.push_back({object->Name(), *screen, object});
  return out;
}

std::optional<glm::vec2> UiProbe::Locate(std::string_view name, std::string* why) {
  std::string first;
  bool seen = false;
  for (const auto& object : Receivers(name)) {
    std::string reason;
    if (auto screen = Reach(object, &reason)) return screen;
    if (!seen) first = reason;
    seen = true;
  }
  if (why) *why = seen ? first : fmt::format("nothing called '{}' takes a press", name);
  return std::nullopt;
}

}  // namespace engine
