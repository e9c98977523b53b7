/*
 * Turns a view and a path into a scene object or one of its components, then acts on it. Component
 * access runs through PartOf, which relies on Find, so a dead view, an unknown path and an absent
 * component all end as the same empty reference. No lookup is kept between calls.
 */
#include "home/home_ui_tools.h"

#include "core/signal_bus.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"

namespace Pelorin::Match3::Tools {

namespace {
template <class T>
engine::Ref<T> PartOf(const engine::Ref<engine::SceneObject>& view, const std::string& path) {
  auto object = HomeUITools::Find(view, path);
  return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

engine::Ref<engine::SceneObject> HomeUITools::Find(const engine::Ref<engine::SceneObject>& view,
                                                   const std::string& path) {
  // A reference can outlast the scene object it points to, so liveness is checked as well as null
  // before the transform is used.
  if (!view || !view->IsAlive()) return nullptr;
  if (path.empty()) return view;
  auto found = view->GetTransform()->Find(path);
  return found ? engine::Ref<engine::SceneObject>(&found->Owner()) : nullptr;
}

bool HomeUITools::SetText(const engine::Ref<engine::SceneObject>& view, const std::string& path,
                          const std::string& text) {
  auto label = PartOf<engine::UiText>(view, path);
  if (label) label->SetText(text);
  return static_cast<bool>(label);
}

bool HomeUITools::SetSprite(const engine::Ref<engine::SceneObject>& view, const std::string& path,
                            const engine::Ref<engine::Sprite>& sprite) {
  auto image = PartOf<engine::UiImage>(view, path);
  // An empty sprite leaves the current picture in place and reports false, so this cannot clear an
  // image.
  if (image && sprite) image->sprite = sprite;
  return image && sprite;
}

bool HomeUITools::Show(const engine::Ref<engine::SceneObject>& view, const std::string& path, bool shown) {
  auto object = Find(view, path);
  if (object) object->SetActive(shown);
  return static_cast<bool>(object);
}

bool HomeUITools::OnClick(const engine::Ref<engine::SceneObject>& view, const std::string& path,
                          std::function<void()> onClick) {
  auto button = PartOf<engine::Button>(view, path);
  if (!button || !onClick) return false;
  // Handlers add up: wiring the same button twice runs both on one press.
  button->onClick.Add([onClick = std::move(onClick)] {
    // The audio signal is looked up at press time, so a press without a listener still runs the
    // action.
    if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_Normal_Click");
    onClick();
  });
  return true;
}

bool HomeUITools::OnToggle(const engine::Ref<engine::SceneObject>& view, const std::string& path,
                           std::function<void(bool)> onChanged) {
  auto toggle = PartOf<engine::Toggle>(view, path);
  if (!toggle || !onChanged) return false;
  toggle->onValueChanged.Add(std::move(onChanged));
  return true;
}

engine::Ref<engine::LuaTable> HomeUITools::ScriptOf(const engine::Ref<engine::SceneObject>& view,
                                                    const std::string& path) {
  auto part = PartOf<Views::MonoBase>(view, path);
  return part ? part->ScriptTable() : nullptr;
}

engine::Ref<Views::UICardDisplayView> HomeUITools::CopyCell(const engine::Ref<engine::SceneObject>& view,
                                                            const std::string& templatePath,
                                                            const engine::Ref<engine::SceneObject>& parent) {
  auto original = Find(view, templatePath);
  // All three conditions are tested before copying, so a refused call leaves no stray object
  // behind.
  if (!original || !original->GetComponent<Views::UICardDisplayView>() || !parent) return nullptr;
  auto copy = engine::SceneObject::Instantiate(original, parent->GetTransform(), false);
  // Activated explicitly, so the copy shows even if the template is kept hidden.
  copy->SetActive(true);
  return copy->GetComponent<Views::UICardDisplayView>();
}

}  // namespace Pelorin::Match3::Tools
