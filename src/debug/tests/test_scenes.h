// Small test components, one mechanism each: the battle test scene's boot (timers and
// tables, then the battle), parsing a card-help notice from a text file, shaking an
// object, logging what is typed into a text field, and the compression test, which
// has no behaviour yet.
#pragma once

#include <string>

#include "config/config_resource_loader.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/input_field.h"

/// Boots the battle test scene: the timer service and the configuration, then half a
/// second later the battle scene in its place.
class TestScene : public engine::Component {
 public:
  static inline const std::string kSceneName = "TestScene";
  engine::Ref<Pelorin::Match3::Services::ConfigResourceLoader> _configLoader;

  /// Registers the scene, whose one object carries this component, and opens it.
  static bool Open();

  void Awake() override;
  void Start() override;
  void OnClickDebug();
};

/// Parses its text as a card-help notice when it starts and keeps nothing of it.
class TestJson : public engine::Component {
 public:
  /// The notice the panel parses unless the layout gives another text.
  static inline const std::string kSampleAddress = "debug/ChatHelpSample.json";
  engine::Ref<engine::TextAsset> textAsset;

  void Awake() override;
  void Start() override;
};

/// Logs what is typed into its field once the typing is done.
class TestInputField : public engine::Component {
 public:
  engine::Ref<engine::InputField> _inputField;

  void Awake() override;
  void Start() override;

 private:
  void LogText(const std::string& text);
};

/// Shakes its own object for a second (bound to a button).
class TestShake : public engine::Component {
 public:
  void Shake();
};

/// The compression test: no behaviour.
class TestCompression : public engine::Component {};
