// The battle scene's robot level panel: shows the robot opponent's strength and lets a
// tester set another (1 training, 2 normal, 3 expert).
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}
namespace Pelorin::Match3::Presenters {
class LevelPresenter;
}

namespace Pelorin::Match3::Views {

/// The robot opponent's strengths the panel offers.
enum class RobotLevel : std::int32_t { Tutorial = 1, Normal = 2, Expert = 3 };

class GameDebugSetting : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Button> _applyBtn;
  ZIN_SERIALIZED engine::Ref<engine::InputField> _inputField;
  engine::Ref<Controllers::Match3Controller> _match3Controller;
  engine::Ref<Presenters::LevelPresenter> _levelPresenter;

  // Out of line: the battle's classes are only declared here.
  GameDebugSetting();
  ~GameDebugSetting() override;

  void Awake() override;
  void Start() override;
  /// Sets the typed level; a level below 1, or a battle without a robot, changes nothing.
  void OnApplyClicked();
};

}  // namespace Pelorin::Match3::Views
