/*
 * Resizes an object to its minimum or preferred size per axis, either when a rebuild calls
 * `SetLayout` or after starting one itself from `LateUpdate`.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  LayoutSizes s = LayoutSizesOf(Owner(), axis);
  auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
  GetRectTransform()->SetSizeWithCurrentAnchors(a, mode == FitMode::MinSize ? s.min : s.preferred);
}

void ContentSizeFitter::LateUpdate() {
  if (!_dirty) return;
  // Lowered before the rebuild, so a `MarkDirty` raised during it is kept for the next update.
  _dirty = false;
  if (auto rect = GetRectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace engine
