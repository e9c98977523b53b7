// The battle scene, "Match3": the controller with its tuning, the battle driver with
// the board's presenters, effects and hint finger under it, the drop manager, the
// board's touch input and the board camera. The HUD's and heroes' presenters join
// the same tree. A battle runs its state graph; the board can also open alone.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/scene/scene.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
namespace Pelorin::Match3::Presenters {
class LevelPresenter;
}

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

  /// Drawing orders of the overlays in front of the board: items draw at 100 and their
  /// covers one above, an item brought forward at 120 or 200, effects from 150 up. The
  /// dark shadow dims the board, items included, while a skill or perk runs, under what
  /// the skill shows; the white flash lights the board under the effects that caused it.
  static constexpr int kDarkShadowOrder = 105;
  static constexpr int kWhiteFlashOrder = 150;
  /// The masks keep the hero's show (drawn from 400 to 499) off the board.
  static constexpr int kShowBackOrder = 399, kShowFrontOrder = 499;
  /// The hero's show and its masks lie on their own layer, which the show camera (under
  /// the board camera, seeing what it sees) draws among the canvases at this order: over
  /// the HUD's bands (its canvas sorts at 0), under the popups and the HUD's front layer
  /// (100 and up), so that the portrait rises above the board's top edge.
  static constexpr int kShowCanvasOrder = 50;
  /// The board camera, tagged as the main one, with the show camera under it.
  ZIN_HIDDEN static engine::Ref<engine::Camera> MakeCameras();
  /// Makes the dark and white shadows and the front and skill masks under the driver's
  /// object and hands them to the driver, which lays them out over the board.
  ZIN_HIDDEN static void MakeOverlays(engine::SceneObject& driverObject, Presenters::LevelPresenter& driver);

  /// The battle's state graph, shipped as a description.
  ZIN_HIDDEN static constexpr const char* kGraphAddress = "BattleFSM.json";
  /// The script of the effects presenter.
  ZIN_HIDDEN static constexpr const char* kFxScript = "Game/Battle/FXPresenterScript";

  /// Seeds the battle generator, opens the scene, and lets the driver set up and
  /// create the level: the board fills from its drop routes, and no battle flow runs
  /// it. False when the scene could not be built.
  static bool Open(std::uint32_t seed);
  /// Opens the scene for the battle the battle records describe (seeded by their
  /// start set-up) and runs its state graph. False when the scene could not be built.
  static bool StartBattle();
};

}  // namespace Pelorin::Match3::Controllers
