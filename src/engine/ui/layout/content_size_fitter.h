// Sizes its own rectangle to what its content asks (the layout group or the
// graphic on the same object), along each axis it is told to.
#pragma once

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class ContentSizeFitter : public UiBehaviour, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis) override;
  void OnEnable() override { _dirty = true; }
  void LateUpdate() override;
  void MarkDirty() { _dirty = true; }

 private:
  bool _dirty = true;
};

}  // namespace engine
