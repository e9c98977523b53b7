// Scales a root canvas so that the reference canvas (1080 x 1920, portrait) fits
// the screen, matching its width, its height or a blend of the two.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/ui_behaviour.h"

namespace engine {

class CanvasScaler : public UiBehaviour {
 public:
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  /// 0 matches the width, 1 the height; between blends them logarithmically.
  float matchWidthOrHeight = 0.5f;

  /// The scale for a screen of `screen` canvas pixels.
  float ScaleFactorFor(glm::vec2 screen) const;
  /// Refits the canvas on this object to the current screen.
  void Apply();

  void OnEnable() override { Apply(); }
};

}  // namespace engine
