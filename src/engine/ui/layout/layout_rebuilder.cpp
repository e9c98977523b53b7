/*
 * Flattens the active subtree into a list with parents ahead of their children, then for each axis
 * walks it backwards to measure and forwards to place. The list is gathered once, so both axes
 * work on the same objects; an inactive root leaves it empty and nothing happens.
 */
#include "engine/ui/layout/layout_rebuilder.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

void Collect(const Ref<RectTransform>& rect, std::vector<Ref<RectTransform>>& out) {
  if (!rect->Owner().ActiveInHierarchy()) return;
  out.push_back(rect);
  for (const auto& child : rect->Children())
    if (auto r = RefCast<RectTransform>(child)) Collect(r, out);
}

template <class I, class F>
void ForEach(const RectTransform& rect, F&& call) {
  // Iterates over a copy whose references keep the components alive, so a call may add or remove
  // components without upsetting the loop.
  for (const auto& c : std::vector<Ref<Component>>(rect.Owner().Components()))
    if (auto* i = dynamic_cast<I*>(c.Get()); i && c->IsActiveAndEnabled()) call(*i, *c);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<Ref<RectTransform>> order;
  Collect(Ref<RectTransform>(&root), order);
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = order.rbegin(); it != order.rend(); ++it)
      ForEach<ILayoutElement>(**it, [&](ILayoutElement& e, Component&) { e.CalculateLayoutInput(axis); });
    for (const auto& rect : order) {
      // The fitter sizes the object first, then whatever places its children.
      ForEach<ContentSizeFitter>(*rect, [&](ContentSizeFitter& f, Component&) { f.SetLayout(axis); });
      ForEach<ILayoutController>(*rect, [&](ILayoutController& c, Component& comp) {
        // A fitter is a layout controller too, and without this test it would run a second time.
        if (!dynamic_cast<ContentSizeFitter*>(&comp)) c.SetLayout(axis);
      });
    }
  }
}

}  // namespace engine
