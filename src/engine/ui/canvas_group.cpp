#include "engine/ui/canvas_group.h"

#include "engine/scene/scene_object.h"

namespace engine {

namespace {
/// Visits the enabled groups from `object` up to the first that ignores its parents.
/// Every button asks it every step: it walks the components as they are, making no list.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
  for (Ref<Transform> t = object.GetTransform(); t; t = t->Parent()) {
    bool stop = false;
    for (const auto& c : t->Owner().Components()) {
      const auto* group = detail::ComponentCast<CanvasGroup>(c.Get());
      if (!group || !group->IsAlive() || !group->IsEnabled()) continue;
      visit(*group);
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::AlphaOf(const SceneObject& object) {
  float a = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace engine
