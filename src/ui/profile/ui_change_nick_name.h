// The nickname dialog: opened by the home page to rename the player, or to name a
// new player during the first-run guide. Closing plays the background's closing
// clip for 0.3 s, then the dialog goes for good. The name check and the request
// that stores the name are the dialog's script's.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/clip_player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Types {

enum class ChangeNameType : std::int32_t { SelectChange = 0, NoviceGuide = 1 };

}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Views {

class UIChangeNickName : public MonoBase {
 public:
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Button> OkBtn;
  engine::Ref<engine::UiText> TitleText;
  engine::Ref<engine::InputField> ChangeNameInputField;
  engine::Ref<engine::SceneObject> ChangeNameView;
  /// Plays "Default" on opening and "Close" on closing.
  engine::Ref<engine::ClipPlayer> _Bgview;
  Types::ChangeNameType _changeType = Types::ChangeNameType::SelectChange;

  /// The close button closes the dialog.
  void Init() override;
  /// Keeps why the dialog opened, and opens it.
  void Init(Types::ChangeNameType kind);
  void Open() override;
  void Close() override;
  /// The back key closes the dialog and is used up.
  bool MobileBackDismiss() override;
  /// The nickname's length: 1 for each ASCII character, 2 for any other ("?" too).
  static std::int32_t GetLength(const std::string& text);
  /// A stored name, for a script's patch to react to.
  void RecSuccessfully();

  void Awake() override;

 private:
  engine::Routine IEClose();
  bool _recorded = false;
  bool _closing = false;
};

}  // namespace Pelorin::Match3::Views
