// Passes the application's pause and focus changes on to the event hub, so that
// scripts and services hear them. One lives on a kept object of the first scene.
#pragma once

#include "engine/scene/component.h"

namespace Pelorin::Tools {

class ApplicationBehaviour : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnApplicationPause(bool isPaused);
  void OnApplicationFocus(bool isFocus);
};

}  // namespace Pelorin::Tools
