// The lookups the board's item views find the parts of their layouts with: a
// component on a node or on one below it by path, a node's first child, a sprite's
// node, and the sorting order of a renderer the layout may lack. Each is safe on a
// missing node.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Pelorin::Match3::Views::ItemParts {

/// The `T` on the node at `path` below `root` (on `root` itself for an empty path).
template <class T>
engine::Ref<T> ComponentAt(const engine::Ref<engine::Transform>& root, std::string_view path) {
  if (!root) return nullptr;
  auto found = path.empty() ? root : root->Find(path);
  return found && found->GetSceneObject() ? found->GetSceneObject()->template GetComponent<T>() : nullptr;
}

template <class T>
engine::Ref<T> ComponentOf(const engine::Ref<engine::Transform>& t) {
  return ComponentAt<T>(t, "");
}

inline engine::Ref<engine::Transform> FirstChild(const engine::Ref<engine::Transform>& t) {
  return t && t->ChildCount() > 0 ? t->GetChild(0) : nullptr;
}

inline engine::Ref<engine::Transform> SpriteTransform(const engine::Ref<engine::SpriteRenderer>& sprite) {
  return sprite && sprite->GetSceneObject() ? sprite->GetSceneObject()->GetTransform() : nullptr;
}

template <class R>
void OrderOf(const engine::Ref<R>& renderer, std::int32_t order) {
  if (renderer) renderer->SetSortingOrder(order);
}

}  // namespace Pelorin::Match3::Views::ItemParts
