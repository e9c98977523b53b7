// The first scene, "MainLoading": the log saver, the loading canvas with the launch
// screen (the layout "Prefabs/GameInitPresenter", loaded by the configuration loader:
// its progress, login, login-fail and privacy panels) and the controller that drives
// start-up. The platform's messages are routed to the controller by their method
// names; those that come before the launch screen is up wait for it.
#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace Pelorin::Match3::Controllers {

class FirstScene {
 public:
  FirstScene() = delete;

  static inline const std::string kName = "MainLoading";
  /// The game server's base address; the headless driver points it at a server of its own.
  static inline std::string ServerUri = "http://127.0.0.1:18080";
  /// The app configuration shipped with the scene, naming `ServerUri`.
  static std::string AppConfig();

  /// Registers the scene with the scene manager.
  static void Register();
  ZIN_HIDDEN static bool Build(engine::Scene& scene);
};

}  // namespace Pelorin::Match3::Controllers
