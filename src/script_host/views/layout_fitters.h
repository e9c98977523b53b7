// Components that layouts put on interface elements so that they fit the device. The
// notch adapter keeps its rectangle clear of the screen's notch at the top and half of
// the gesture bar at the bottom; the home page's side columns read the bottom inset it
// applied.
#pragma once

#include "engine/scene/component.h"

namespace Pelorin::Match3::Views {

class PLNotchRtsfm : public engine::Component {
 public:
  /// The insets last applied, in canvas units.
  float Top = 0.0f;
  float Bottom = 0.0f;

  void Start() override;
  /// Applies the current insets as the rectangle's top and bottom offsets.
  void SetNotch();
};

}  // namespace Pelorin::Match3::Views
