// How home views find their parts: a layout describes objects, and each view names
// the path under itself where each part sits. A part that is missing is logged with
// the view and path once, when the view wakes, and then reads as none.
#pragma once

#include <string>
#include <string_view>

#include "core/pl_debug.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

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

/// Shows or hides an optional part.
inline void SetActive(const engine::Ref<engine::SceneObject>& part, bool active) {
  if (part) part->SetActive(active);
}

}  // namespace Pelorin::Match3::Views::HomeParts
