/*
 * Turns the active canvas trees into sorted draw groups. Each enabled root canvas starts a
 * recursive walk that fills a shared list of groups, which is then ordered by sorting order and
 * can be flattened into one list of graphics.
 */
#include "engine/ui/ui_draw_order.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

void Walk(const SceneObject& object, std::size_t group, std::vector<UiDrawGroup>& groups) {
  if (!object.ActiveInHierarchy()) return;
  auto canvas = object.GetComponent<Canvas>();
  if (canvas && canvas->IsEnabled() && (canvas->IsRoot() || canvas->OverrideSorting())) {
    groups.push_back({canvas, canvas->SortingOrder(), {}});
    // An index survives the vector growing, where a reference would not. It is passed by value, so
    // siblings after a nested canvas still land in the parent's group.
    group = groups.size() - 1;
  }
  // An object's own graphics go in before its children's, so children draw over it.
  for (const auto& g : object.GetComponents<Graphic>())
    if (g->IsEnabled()) groups[group].graphics.push_back(g);
  for (const auto& child : object.GetTransform()->Children())
    if (auto o = child->GetSceneObject()) Walk(*o, group, groups);
}

}  // namespace

std::vector<UiDrawGroup> CollectUiDrawGroups() {
  std::vector<UiDrawGroup> groups;
  for (const auto& weak : Canvas::All()) {
    auto canvas = weak.Lock();
    if (!canvas->IsRoot() || !canvas->IsActiveAndEnabled()) continue;
    // The 0 is a placeholder: the root canvas opens its own group before any graphic is added.
    Walk(canvas->Owner(), 0, groups);
  }
  // By order, ties in the order found; the index makes the key total.
  std::vector<std::size_t> index(groups.size());
  for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
  // Orders 5, 0, 5 give the indices 1, 0, 2.
  std::sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
    return groups[a].sortingOrder != groups[b].sortingOrder ? groups[a].sortingOrder < groups[b].sortingOrder
                                                            : a < b;
  });
  std::vector<UiDrawGroup> sorted;
  sorted.reserve(groups.size());
  for (auto i : index) sorted.push_back(std::move(groups[i]));
  return sorted;
}

std::vector<Ref<Graphic>> GraphicsInDrawOrder() {
  std::vector<Ref<Graphic>> out;
  for (auto& group : CollectUiDrawGroups())
    for (auto& g : group.graphics) out.push_back(std::move(g));
  return out;
}

}  // namespace engine
