// Turns the window's pointer, wheel and key events into UI events. A pointer's
// events go to the topmost graphic under it (in draw order, honouring masks,
// canvas groups and touch filters), and from there up to the first component
// that takes them. One release gives up, then click, then the end of a drag.
// The input switch is global and uncounted: off blocks every pointer and leaves
// keys alone. Escape is the back key.
#pragma once

#include <map>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/input/input_event.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Graphic;
class SceneObject;

class EventSystem {
 public:
  /// Canvas pixels a press must travel before it becomes a drag.
  static constexpr float kDragThreshold = 10.0f;
  /// Unscaled seconds within which a second click counts as the same series.
  static constexpr double kMultiClickTime = 0.3;

  /// Hands one window event to the UI; pointer ids must not be 0.
  static void Feed(const InputEvent& event);

  /// The global pointer switch: one call turns it on or off, whatever came before.
  /// Turning it off ends every press without a click, and cancels the touches in progress.
  static void SetPointerInputEnabled(bool enabled);
  static bool PointerInputEnabled() noexcept { return _pointerEnabled; }

  /// The topmost graphic that catches a pointer at `screen` (canvas pixels), or empty.
  ZIN_HIDDEN static Ref<Graphic> RaycastTop(glm::vec2 screen, glm::vec3* world = nullptr);
  /// The record of a pointer that is down or hovering, or empty.
  static Ref<PointerEventData> Pointer(int pointerId);

  /// The object that takes key and text input (an input field), or empty.
  static Ref<SceneObject> Selected();
  static void SetSelected(const Ref<SceneObject>& object);

  /// Raised by the back key (Escape), pointer switch or not.
  static inline Event<void()> BackPressed;
  /// Key and text events, for whatever is selected and for game shortcuts.
  static inline Event<void(const InputEvent&)> KeyEvent;

  /// Forgets every pointer and the selection (tests, scene changes).
  static void Reset();

 private:
  static void Down(PointerEventData& p);
  static void Move(PointerEventData& p);
  static void Up(PointerEventData& p, bool cancelled);
  static void Wheel(PointerEventData& p);
  static void Hover(PointerEventData& p, const Ref<SceneObject>& over);
  static Ref<SceneObject> HitAt(PointerEventData& p);

  static inline bool _pointerEnabled = true;
};

}  // namespace engine
