/*
 * Merges the sizes that an object's enabled components report, and decides which objects a layout
 * counts.
 */
#include "engine/ui/layout/layout_element.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {

// Each property is settled on its own. If a text prefers 120 and a LayoutElement sets only
// preferredWidth 80, preferred is 80 by priority while min still comes from the text. Equal
// priorities take the larger value.
LayoutSizes LayoutSizesOf(const SceneObject& object, int axis) {
  float values[3] = {-1, -1, -1};
  int priority[3] = {-1000, -1000, -1000};
  for (const auto& c : object.Components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.Get());
    if (!e || !c->IsEnabled()) continue;
    float got[3] = {e->MinSize(axis), e->PreferredSize(axis), e->FlexibleSize(axis)};
    for (int i = 0; i < 3; ++i) {
      if (got[i] < 0) continue;
      int p = e->LayoutPriority();
      if (p > priority[i]) {
        priority[i] = p;
        values[i] = got[i];
      } else if (p == priority[i]) {
        values[i] = std::max(values[i], got[i]);
      }
    }
  }
  LayoutSizes s{std::max(values[0], 0.0f), std::max(values[1], 0.0f), std::max(values[2], 0.0f)};
  // With min 50 and no preferred size, preferred becomes 50; callers interpolate and clamp between
  // the two.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

bool TakesPartInLayout(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  auto e = object.GetComponent<LayoutElement>();
  return !(e && e->IsEnabled() && e->ignoreLayout);
}

}  // namespace engine
