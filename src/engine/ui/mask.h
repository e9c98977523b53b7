// Masks limit what their subtree draws and where it can be touched. `Mask` cuts by
// its own graphic's shape through the stencil (nested masks count their depth);
// `RectMask2D` clips to its rectangle without the stencil. Both keep touches
// outside their rectangle from reaching the graphics below them.
#pragma once

#include <glm/vec3.hpp>

#include "engine/ui/ui_behaviour.h"

namespace engine {

class SceneObject;

class Mask : public UiBehaviour {
 public:
  /// Draw the mask's own graphic as well as cutting with it.
  bool showMaskGraphic = true;
};

class RectMask2D : public UiBehaviour {};

/// False when an enabled mask above `object` (itself excluded) does not contain `world`.
bool InsideMasks(const SceneObject& object, glm::vec3 world);

}  // namespace engine
