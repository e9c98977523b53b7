// Fingers as the game logic sees them, one state per step: each touch has a
// phase (began, moved, stationary, ended, cancelled) and a position in screen
// pixels with y up (origin at the lower left of the 1080 x 1920 canvas). A touch
// that begins and ends between two steps still shows as begun for one step.
// The global pointer switch blocks touches here too and cancels those in progress.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/input_event.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 1;
  glm::vec2 position{0.0f};       // screen pixels, y up
  glm::vec2 deltaPosition{0.0f};  // since the last step
  TouchPhase phase = TouchPhase::Began;
};

class TouchInput {
 public:
  static constexpr float kScreenHeight = 1920.0f;

  /// Queues a pointer event (others are ignored); it shows from the next step.
  static void Feed(const InputEvent& event);
  /// Moves to the next step's state: the frame loop calls this before the step.
  static void Step();

  static int TouchCount() noexcept { return static_cast<int>(_touches.size()); }
  /// Throws IndexOutOfRangeError outside 0..TouchCount()-1.
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& Touches() noexcept { return _touches; }

  /// Ends every touch in progress (the pointer switch went off).
  static void CancelAll();
  static void Reset();

  /// Canvas pixels (top left origin, y down) to screen pixels with y up, and back.
  static glm::vec2 FromCanvas(glm::vec2 canvas) { return {canvas.x, kScreenHeight - canvas.y}; }
  static glm::vec2 ToCanvas(glm::vec2 screen) { return {screen.x, kScreenHeight - screen.y}; }

 private:
  static inline std::vector<Touch> _touches;
  static inline std::vector<InputEvent> _queue;
};

}  // namespace engine
