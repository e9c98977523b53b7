// Draws every canvas through the batcher, after the cameras: graphics in draw
// order, their meshes taken to canvas pixels, masks through the stencil (nested
// masks count their depth) and rectangle masks by clipping the triangles. Meshes
// that do not overlap are grouped by texture, so that they join into one draw call,
// and plain-coloured ones are drawn from a white block of the interface's sheet. A
// camera that draws among the canvases takes its place between two of them.
#pragma once

#include "engine/core/script_marks.h"

namespace engine {

class Batcher;

class UiRenderer {
 public:
  /// The sprite sheet of the interface's small pictures (layouts name it too).
  ZIN_HIDDEN static constexpr const char* kSheet = "ui";

  /// Adds the UI to the render pass (once; later calls do nothing).
  static void Install();
  /// Draws the UI now (the render pass calls this).
  static void Draw(Batcher& batcher);
};

}  // namespace engine
