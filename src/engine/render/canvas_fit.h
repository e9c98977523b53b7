// Where the fixed 1080 x 1920 canvas sits inside a window of any size: scaled to
// fit whole, centred, with bars on the two sides that are left over.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct CanvasFit {
  static constexpr glm::ivec2 kCanvasSize{1080, 1920};

  float scale = 1.0f;      // window pixels per canvas pixel
  glm::vec2 offset{0.0f};  // window pixels from the window's top left to the canvas's

  static CanvasFit For(glm::ivec2 windowPixels, glm::ivec2 canvas = kCanvasSize);
  /// Window pixels to canvas pixels (may fall outside the canvas, in the bars).
  glm::vec2 ToCanvas(glm::vec2 window) const noexcept { return (window - offset) / scale; }
  glm::vec2 ToWindow(glm::vec2 canvas) const noexcept { return canvas * scale + offset; }
  /// The canvas's rectangle in window pixels: x, y from the top left, width, height.
  glm::ivec4 WindowRect(glm::ivec2 canvas = kCanvasSize) const noexcept;
};

}  // namespace engine
