// Finding a view's parts: the component on a node below another by path.
#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

/// The `T` on the node at `path` below `root` (see `Transform::Find`); none when there
/// is no such node or it has no `T`.
template <class T>
Ref<T> FindComponent(const Transform& root, std::string_view path) {
  const auto found = root.Find(path);
  return found ? found->Owner().template GetComponent<T>() : nullptr;
}

/// Sets `part` to the `T` at `path` below `root` unless it is set already: the parts a
/// layout leaves empty are found by their usual names.
template <class T>
void FindComponentIfMissing(Ref<T>& part, const Transform& root, std::string_view path) {
  if (!part) part = FindComponent<T>(root, path);
}

}  // namespace engine
