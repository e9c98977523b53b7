// How home views find their parts: a layout describes objects, and each view names
// the path under itself where each part sits. A part that is missing is logged with
// the view and path once, when the view wakes, and then reads as none.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/pl_debug.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"

namespace Pelorin::Match3::Views::HomeParts {

/// The object at `path` under `view`'s object (the object itself for an empty path).
inline engine::Ref<engine::SceneObject> Object(const engine::Component& view, std::string_view path) {
  auto& owner = view.Owner();
  if (path.empty()) return engine::Ref<engine::SceneObject>(&owner);
  auto found = owner.GetTransform()->Find(path);
  if (!found) {
    Pelorin::Tools::PLDebug::LogWarning(owner.Name() + ": no part at \"" + std::string(path) + "\"");
    return nullptr;
  }
  return engine::Ref<engine::SceneObject>(&found->Owner());
}

/// The component `T` at `path` under `view`'s object; none (logged) when missing.
template <class T>
engine::Ref<T> Find(const engine::Component& view, std::string_view path) {
  auto object = Object(view, path);
  if (!object) return nullptr;
  auto component = object->GetComponent<T>();
  if (!component)
    Pelorin::Tools::PLDebug::LogWarning(view.Owner().Name() + ": the part \"" + std::string(path) +
                                        "\" lacks its component");
  return component;
}

/// Fills a part the layout left unset from `path` under `view`: the object there, its
/// transform, or its component `T`.
template <class T>
void Take(const engine::Component& view, engine::Ref<T>& part, std::string_view path) {
  if (part) return;
  if constexpr (std::is_same_v<T, engine::SceneObject>) {
    part = Object(view, path);
  } else if constexpr (std::is_same_v<T, engine::Transform>) {
    const auto object = Object(view, path);
    part = object ? object->GetTransform() : nullptr;
  } else {
    part = Find<T>(view, path);
  }
}

/// The images of the children of `path` under `view`, in order; none for a child
/// without one.
inline std::vector<engine::Ref<engine::UiImage>> ChildImages(const engine::Component& view,
                                                             std::string_view path) {
  std::vector<engine::Ref<engine::UiImage>> images;
  auto holder = Object(view, path);
  if (!holder) return images;
  auto transform = holder->GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i)
    images.push_back(transform->GetChild(i)->Owner().GetComponent<engine::UiImage>());
  return images;
}

/// Shows or hides an optional part.
inline void SetActive(const engine::Ref<engine::SceneObject>& part, bool active) {
  if (part) part->SetActive(active);
}

/// Writes an optional text.
inline void SetText(const engine::Ref<engine::UiText>& text, const std::string& value) {
  if (text) text->SetText(value);
}

/// A shown copy of `original`'s object under `parent`, and its `T`; none without either.
template <class T>
engine::Ref<T> Copy(const engine::Ref<T>& original, const engine::Ref<engine::Transform>& parent) {
  if (!original || !parent) return nullptr;
  auto copy = engine::SceneObject::Instantiate(engine::Ref<engine::SceneObject>(&original->Owner()), parent);
  copy->SetActive(true);
  return copy->template GetComponent<T>();
}

}  // namespace Pelorin::Match3::Views::HomeParts
