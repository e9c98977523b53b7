// Plugs the open display into the frame loop: each turn its window events go to
// the UI's event system (a close asks the loop to quit, focus changes reach the
// application) and its pointer events to the touch phases, which move on before
// each step; each picture is drawn by the render pass and presented. Headless
// displays (offscreen, null) make the loop headless: pictures are drawn when asked.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/script_marks.h"
#include "engine/input/input_event.h"

namespace engine {

class DisplayLoop {
 public:
  /// Registers the input, drawing and presenting systems; a second call does nothing.
  static void Connect();
  static void Disconnect();
  static bool IsConnected() noexcept;

  /// Draws a fresh picture now and saves it as PNG; false with the reason in `error`.
  ZIN_HIDDEN static bool TakeScreenshot(const std::string& path, std::string* error = nullptr);

  /// Every input event of the window, after the UI has seen it (board touch, tools).
  static inline Event<void(const InputEvent&)> InputReceived;
};

}  // namespace engine
