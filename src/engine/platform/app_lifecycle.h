// Pause and focus of the application. The window raises them as the system reports
// them (minimised, restored, focus lost or regained); game code listens to the
// events. A repeated report of the state already held raises nothing.
#pragma once

#include "engine/core/event.h"

namespace engine {

class AppLifecycle {
 public:
  static bool IsPaused() noexcept { return _paused; }
  static bool HasFocus() noexcept { return _focused; }

  /// Raised with true when the application goes to the background, false on return.
  static inline Event<void(bool paused)> PauseChanged;
  /// Raised with the new focus state.
  static inline Event<void(bool focused)> FocusChanged;

  // Called by the window.
  static void ReportPause(bool paused);
  static void ReportFocus(bool focused);

 private:
  static inline bool _paused = false;
  static inline bool _focused = true;
};

}  // namespace engine
