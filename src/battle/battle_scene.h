// The battle scene, "Match3": the controller with its tuning, the battle driver with
// the board's presenters under it, the drop manager and the board camera. The
// presenters of the HUD, heroes and effects join the same tree.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/script_marks.h"
#include "engine/scene/scene.h"

namespace Pelorin::Match3::Controllers {

class BattleScene {
 public:
  BattleScene() = delete;

  static inline const std::string kName = "Match3";
  /// Half the board camera's height in scene units: a 7-column board fits the width.
  static constexpr float kCameraHalfHeight = 9.6f;

  /// Registers the scene with the scene manager.
  static void Register();
  ZIN_HIDDEN static bool Build(engine::Scene& scene);

  /// Seeds the battle generator, opens the scene, and lets the driver set up and
  /// create the level: the board fills from its drop routes. False when the scene
  /// could not be built.
  static bool Open(std::uint32_t seed);
};

}  // namespace Pelorin::Match3::Controllers
