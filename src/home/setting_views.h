// The settings behind the home page's gear: the menu, the panel with the music and
// sound switches, the version and the player's id, and the redeem-code popup that panel
// opens. All keep their behaviour in their scripts; the classes hold the parts the
// scripts use. Beside them, the update
// prompt, which sends the player to the app's store page.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/clip_player.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/toggle.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Views {

/// The music and sound panel: two switches, the version and the player's id.
class UISettingMusicView : public MonoBase {
 public:
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Toggle> _musicToggle;
  engine::Ref<engine::SceneObject> _musicCloseImage;
  engine::Ref<engine::SceneObject> _musicOpenImage;
  engine::Ref<engine::Toggle> _soundToggle;
  engine::Ref<engine::SceneObject> _soundCloseImage;
  engine::Ref<engine::SceneObject> _soundOpenImage;
  engine::Ref<engine::Button> _languageBtn;
  engine::Ref<engine::Button> _teamOfUsButton;
  engine::Ref<engine::Button> _PrivaceButton;
  engine::Ref<engine::Button> _copyButton;
  engine::Ref<engine::UiText> _version;
  engine::Ref<engine::UiText> _userID;
  /// The debug menu's layout and the hidden area that opens it, in builds that have one.
  engine::Ref<engine::SceneObject> DebugViewPre;
  engine::Ref<engine::Button> _debugArea;
  engine::Ref<engine::Button> _btnRedCode;
  std::function<void()> OnCloseMusicSetting;
  engine::Ref<engine::SceneObject> _Bgview;

  void Awake() override;
};

/// The redeem-code popup, opened from the sound panel's redeem button through the popup
/// queue; its script reads the code, asks the server and shows what it gave.
class UIRedeemCode : public LUAPopupWindow {
 public:
  engine::Ref<engine::Button> _btnOk;
  engine::Ref<engine::Button> _btnCancle;
  engine::Ref<engine::InputField> _inputView;
  /// A request is under way: the OK button waits for its answer.
  bool IsPost = false;
};

/// The update prompt: its button opens the app's page in the store, as often as pressed.
class UIVersionView : public MonoBase {
 public:
  engine::Ref<engine::Button> _updateBtn;
  engine::Ref<engine::ClipPlayer> _anim;

  void Awake() override;
  /// Takes the animation player and wires the update button.
  void Init() override;
  /// Shows the prompt and plays "Default".
  void Open() override;
  /// Plays "Close" and destroys the prompt 0.4 s later, reopened or not.
  void Close() override;

  /// The store address of this app: the setting's pattern with the app's identifier.
  static std::string StorePage();

 private:
  void OnClickUpdate();
};

/// The menu behind the settings button; its script opens the panels it lists. Rows
/// the menu does not carry stay empty.
class UISettingView : public MonoBase {
 public:
  engine::Ref<MonoBase> _musicsettingPnl;
  engine::Ref<engine::Button> _spinBtn;
  engine::Ref<engine::Button> _friendBtn;
  engine::Ref<engine::Button> _inviteFriendsBtn;
  engine::Ref<engine::Button> _expressionBtn;
  engine::Ref<engine::Button> _freeCoinBtn;
  engine::Ref<engine::Button> _settingBtn;
  engine::Ref<engine::Button> _signBtn;
  engine::Ref<engine::Button> _CloseBtn;
  engine::Ref<engine::Button> _serviceBtn;
  engine::Ref<engine::Button> _rankBtn;
  engine::Ref<engine::Button> _communityBtn;
  engine::Ref<engine::ClipPlayer> _anim;
  // The red dots of the five settings flags.
  engine::Ref<engine::SceneObject> _spinRedPoint;
  engine::Ref<engine::SceneObject> _signRedPoint;
  engine::Ref<engine::SceneObject> _communityRedPoint;
  engine::Ref<engine::SceneObject> _inviteFriendsRedPoint;
  engine::Ref<engine::SceneObject> _friendsRedPoint;

  void Awake() override;
};

}  // namespace Pelorin::Match3::Views
