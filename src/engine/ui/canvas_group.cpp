#include "engine/ui/canvas_group.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_core.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
/// A group on the way up from an object, with how many objects up it sits.
struct GroupAbove {
  Weak<CanvasGroup> group;
  int level = 0;
};

/// Every group from `object` up, nearest first. Every button asks each step, and the
/// groups above an object change only with the scenes' shape (parenting, components
/// coming or going), so the chains are kept until it changes.
const std::vector<GroupAbove>& GroupsAbove(const SceneObject& object) {
  static std::uint64_t version = 0;
  static std::unordered_map<const SceneObject*, std::vector<GroupAbove>> chains;
  if (version != detail::SceneCore::shapeVersion) {
    chains.clear();
    version = detail::SceneCore::shapeVersion;
  }
  auto [at, added] = chains.try_emplace(&object);
  if (!added) return at->second;
  int level = 0;
  for (Ref<Transform> t = object.GetTransform(); t; t = t->Parent(), ++level)
    for (const auto& c : t->Owner().Components())
      if (auto* group = detail::ComponentCast<CanvasGroup>(c.Get()))
        at->second.push_back({Weak(group), level});
  return at->second;
}

/// Visits the enabled groups from `object` up to the first that ignores its parents
/// (the other groups on that object still count).
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
  int stopAfter = -1;
  for (const auto& [weak, level] : GroupsAbove(object)) {
    if (stopAfter >= 0 && level > stopAfter) return;
    const CanvasGroup* group = weak.Raw();
    if (!group || !group->IsAlive() || !group->IsEnabled()) continue;
    visit(*group);
    if (group->ignoreParentGroups && stopAfter < 0) stopAfter = level;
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
