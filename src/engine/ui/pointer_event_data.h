// What a pointer event carries: the pointer, where it is and was pressed, what it
// pressed, drags and hovers, and the scroll of a wheel. One record lives per
// pointer id (never 0) while it is known, so handlers may keep it.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"

namespace engine {

class SceneObject;

class PointerEventData : public Object {
 public:
  int pointerId = 1;
  /// Canvas pixels, origin top left, y down.
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  /// The world point under the pointer on the canvas of the hit graphic.
  glm::vec3 worldPosition{0.0f};
  /// Wheel steps, y up.
  glm::vec2 scrollDelta{0.0f};

  Weak<SceneObject> pointerEnter;     // the object the pointer is over (the hit graphic's)
  Weak<SceneObject> pointerPress;     // what took the down (or the click) for this press
  Weak<SceneObject> rawPointerPress;  // the hit graphic's object at the down
  Weak<SceneObject> pointerDrag;      // what takes the drag of this press

  bool eligibleForClick = false;
  bool dragging = false;
  /// Clear to begin a drag at the first movement instead of past the threshold.
  bool useDragThreshold = true;
  int clickCount = 0;
  /// Unscaled game seconds of the last click.
  double clickTime = -1.0;
  /// Set by a handler that consumed the event.
  bool used = false;

  bool IsPointerMoving() const { return delta != glm::vec2(0.0f); }
};

}  // namespace engine
