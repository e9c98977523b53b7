/*
 * Computes the centred fit of a canvas in a window and its rounded pixel rectangle.
 */
#include "engine/render/canvas_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasFit CanvasFit::For(glm::ivec2 windowPixels, glm::ivec2 canvas) {
  CanvasFit fit;
  // An empty window or canvas keeps scale 1, so ToCanvas does not divide by zero.
  if (windowPixels.x <= 0 || windowPixels.y <= 0 || canvas.x <= 0 || canvas.y <= 0) return fit;
  // The tighter axis decides: a 1920 x 1080 window gives min(1.78, 0.5625) = 0.5625 and an offset
  // of (656.25, 0).
  fit.scale =
      std::min(static_cast<float>(windowPixels.x) / canvas.x, static_cast<float>(windowPixels.y) / canvas.y);
  fit.offset = (glm::vec2(windowPixels) - glm::vec2(canvas) * fit.scale) * 0.5f;
  return fit;
}

glm::ivec4 CanvasFit::WindowRect(glm::ivec2 canvas) const noexcept {
  return {static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)),
          static_cast<int>(std::lround(canvas.x * scale)), static_cast<int>(std::lround(canvas.y * scale))};
}

}  // namespace engine
