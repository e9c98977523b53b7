/*
 * Each report stores the new state before it raises the event, so a listener that queries the
 * class sees the value it was handed.
 */
#include "engine/platform/app_lifecycle.h"

namespace engine {

void AppLifecycle::ReportPause(bool paused) {
  if (paused == _paused) return;
  _paused = paused;
  PauseChanged(paused);
}

void AppLifecycle::ReportFocus(bool focused) {
  if (focused == _focused) return;
  _focused = focused;
  FocusChanged(focused);
}

}  // namespace engine
