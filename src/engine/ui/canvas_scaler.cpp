/*
 * Derives one scale factor from the screen and reference sizes and hands it to the root canvas on
 * the same object.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  // Blends the ratios as powers of two: 2 for the width and 0.5 for the height meet at 1.
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

void CanvasScaler::Apply() {
  auto owner = GetSceneObject();
  if (!owner) return;
  if (auto canvas = owner->GetComponent<Canvas>(); canvas && canvas->IsRoot())
    canvas->FitToScreen(ScaleFactorFor(Canvas::ScreenSize()));
}

}  // namespace engine
