// The game's debug entry. When the debug settings switch it on, a small button stays
// over every scene and opens a menu of the debug panels and test scenes: the speed and
// log-level overlay with its wipe, the server switch panel, the robot level and quick
// end panels of a running battle, the interstitial pacing scene, the drop-motion scene,
// the request load test, the battle test scene, the small test components and the
// patch test.
// A release build's settings leave it off, and nothing else opens these panels.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Datas {
class DebugDatas;
}

namespace Pelorin::Test {

class DebugEntry : public engine::Component {
 public:
  static inline const std::string kLayoutFolder = "debug/";

  /// Opens the entry when `settings` switch the debug tools on; none otherwise.
  static engine::Ref<DebugEntry> OpenIfEnabled(const engine::Ref<Match3::Datas::DebugDatas>& settings);
  /// Builds the debug layout `name` over everything; none (logged) when it is missing.
  static engine::Ref<engine::SceneObject> OpenPanel(const std::string& name);

  void Awake() override;
  void ToggleMenu();
  /// Runs the menu entry `name`: opens its panel, or starts the battle or patch test.
  void Choose(const std::string& name);
};

}  // namespace Pelorin::Test
