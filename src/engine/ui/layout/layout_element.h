// Sizes that layouts ask of an element: minimum, preferred and flexible (a share
// of what is left), along each axis (0 horizontal, 1 vertical). Graphics answer
// from their content, layout groups from their children, and a LayoutElement
// overrides both where it sets a value (a negative value leaves it unset).
#pragma once

#include "engine/ui/ui_behaviour.h"

namespace engine {

class SceneObject;
class RectTransform;

struct ILayoutElement {
  /// Called bottom-up before the sizes along `axis` are read.
  virtual void CalculateLayoutInput(int axis) {}
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  virtual float FlexibleSize(int axis) const = 0;
  /// A higher priority wins over a lower one where it has a value.
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~ILayoutElement() = default;
};

/// Placed by a parent layout group, or sizing its own rectangle (a fitter).
struct ILayoutController {
  virtual void SetLayout(int axis) = 0;

 protected:
  ~ILayoutController() = default;
};

class LayoutElement : public UiBehaviour, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
  float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
  float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
  int LayoutPriority() const override { return 1; }
};

/// What a layout reads of an object: per property, the highest priority
/// component with a value; unset sizes are 0, and preferred is at least min.
struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};
LayoutSizes LayoutSizesOf(const SceneObject& object, int axis);
/// Whether a child takes part in its parent's layout.
bool TakesPartInLayout(const SceneObject& object);

}  // namespace engine
