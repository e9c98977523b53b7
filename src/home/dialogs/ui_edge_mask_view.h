// The side shades of a screen wider than the 1080-unit design width: each covers half
// of the excess, so the margins beside the design area stay dark.
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {

class UIEdgeMaskView : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _leftShade;
  engine::Ref<engine::RectTransform> _rightShade;

  /// One frame after starting, sizes the shades to the home canvas, or to the parent
  /// when that is the overlay canvas.
  void Start() override;
  /// Widens both shades to half the canvas's width beyond the design width; a canvas
  /// no wider than the design leaves them as they are.
  void SetShades(engine::Ref<engine::RectTransform> canvasRtsfm);

  /// The design width of every screen.
  ZIN_HIDDEN static constexpr float kDesignWidth = 1080.0f;

 private:
  engine::Routine IESizeShades();
};

}  // namespace Pelorin::Match3::Views
