// The home scene, "MainPage": the home layout under one controller, built whole
// before it wakes, so the controller finds every part of the page on waking.
#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace Pelorin::Match3::Controllers {

class MainPageScene {
 public:
  MainPageScene() = delete;

  static inline const std::string kName = "MainPage";

  /// Registers the scene with the scene manager.
  static void Register();
  /// What the home page will read of the battle it comes back to: the outcome (its
  /// rate-us gate reads `isWin`) and the scene left. The result screen records it when it
  /// shows the outcome; the way back itself is the transition scene, which reads the
  /// player's cups and coins again before the home page replaces it.
  static void BackFromBattle(bool isWin);
  ZIN_HIDDEN static bool Build(engine::Scene& scene);
};

}  // namespace Pelorin::Match3::Controllers
