// The server switch panel: shows the door server and the user id the client will use,
// for a tester to read or edit; whoever opened it decides what an edit changes. Either
// button closes it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"

namespace Pelorin::Test {

class TestServerEditView : public engine::Component {
 public:
  /// The preference a tester's door server is kept under.
  static inline const std::string TestDoorServerKey = "testDoorServer";

  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _resultPnl;
  ZIN_SERIALIZED engine::Ref<engine::Button> _closeBtn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _resultBtn;
  ZIN_SERIALIZED engine::Ref<engine::InputField> _newDoorServerUrl;
  ZIN_SERIALIZED engine::Ref<engine::InputField> _newSelfUid;
  std::function<void()> OnCloseEditor;

  void Awake() override;
  void OnEnable() override;
  /// The tester's door server when one is stored, else the build's own.
  static std::string GetDoorServer();

 private:
  void Close();
};

}  // namespace Pelorin::Test
