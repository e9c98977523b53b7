// The debug overlay: a button that opens a panel to change the game's speed and the
// log level, and a button that wipes the device's stored data and quits. It stays
// across scene loads.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"

class TestSpeedPresenter : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Button> _speedBtn;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _changePnl;
  ZIN_SERIALIZED engine::Ref<engine::InputField> _inputField;
  /// The log level: 0 everything, 1 warnings and errors, 2 errors only.
  ZIN_SERIALIZED engine::Ref<engine::Dropdown> _dropdown;
  ZIN_SERIALIZED engine::Ref<engine::Button> _applyBtn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _delectBtn;
  /// The popup counter file the wipe removes, set when the overlay starts.
  std::string localFilePath;

  /// Takes the parts the layout left unset by their names.
  void Awake() override;
  void Start() override;
  /// Opens the change panel with the current speed and log level.
  void OnSpeedClicked();
  /// Applies the panel's speed and log level.
  void OnApplyClicked();
  /// Deletes every stored preference and the popup counter file, then quits.
  void OnDeleteClicked();

  /// The time scale an input gives: 1 to 10 as typed, anything else 1.
  static float TimeScaleOf(const std::string& input);
};
