// Draws every canvas through the batcher, after the cameras: graphics in draw
// order, their meshes taken to canvas pixels, masks through the stencil (nested
// masks count their depth) and rectangle masks by clipping the triangles.
#pragma once

namespace engine {

class Batcher;

class UiRenderer {
 public:
  /// Adds the UI to the render pass (once; later calls do nothing).
  static void Install();
  /// Draws the UI now (the render pass calls this).
  static void Draw(Batcher& batcher);
};

}  // namespace engine
