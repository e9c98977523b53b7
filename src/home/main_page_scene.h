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
  /// The way back after a battle: the player's cups and coins are read again, then the
  /// home page replaces the battle and runs its after-battle popups (the rate-us gate
  /// reads `isWin`). A failed refresh still goes home with what the client has.
  static void BackFromBattle(bool isWin);
  ZIN_HIDDEN static bool Build(engine::Scene& scene);
};

}  // namespace Pelorin::Match3::Controllers
