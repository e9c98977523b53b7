/*
 * Subscribes to the engine's pause and focus events while the component lives and forwards each to
 * the matching hub signal, if one is set.
 */
#include "core/application_behaviour.h"

#include "core/signal_bus.h"
#include "engine/platform/app_lifecycle.h"

namespace Pelorin::Tools {

using Pelorin::Match3::Tools::SignalBus;

void ApplicationBehaviour::Awake() {
  engine::AppLifecycle::PauseChanged.Add(this, &ApplicationBehaviour::OnApplicationPause);
  engine::AppLifecycle::FocusChanged.Add(this, &ApplicationBehaviour::OnApplicationFocus);
}

// Removes the same object and method pairs that `Awake` added; a pair left behind would let the
// engine call a destroyed component.
void ApplicationBehaviour::OnDestroy() {
  engine::AppLifecycle::PauseChanged.Remove(this, &ApplicationBehaviour::OnApplicationPause);
  engine::AppLifecycle::FocusChanged.Remove(this, &ApplicationBehaviour::OnApplicationFocus);
}

void ApplicationBehaviour::OnApplicationPause(bool isPaused) {
  if (SignalBus::OnApplicationPause) SignalBus::OnApplicationPause(isPaused);
}

void ApplicationBehaviour::OnApplicationFocus(bool isFocus) {
  if (SignalBus::OnApplicationFocus) SignalBus::OnApplicationFocus(isFocus);
}

}  // namespace Pelorin::Tools
