// The two script phases of start-up. `UpdateLauncher` runs the updater script, which
// brings content and server configuration up to date and reports its end with the
// server configuration JSON; it then shuts its bridge down over three frames and
// hands that JSON on. `Launcher` runs the game script for the rest of the process.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace OrlamEngine {

class UpdateLauncher : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  void StartLua(const std::string& scriptPath, const std::string& appConfig);
  /// The finish callback handed to the updater script.
  void OnUpdateFinish(const std::string& configJson);

 private:
  // The restart after the updater's end: frames left before its next move.
  int _finishStep = 0;
  std::string _configJson;
};

class Launcher : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  /// Starts the game script; its "DoStart" receives the two texts in this order.
  void Startup(const std::string& scriptPath, const std::string& appConfig, const std::string& serverConfig);
};

/// Sends the analytics conversion event of a start-up step.
void ConvertEvent(const std::string& eventId, const std::string& result = {}, bool alwaysCountry = true);

}  // namespace OrlamEngine
