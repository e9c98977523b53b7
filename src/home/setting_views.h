// The settings behind the home page's gear: the menu, and the panel with the music
// and sound switches, the version and the player's id. Both keep their behaviour in
// their scripts; the classes hold the parts the scripts use.
#pragma once

#include <functional>

#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "script_host/views/mono_base.h"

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
  engine::Ref<engine::Button> _copyButton;
  engine::Ref<engine::UiText> _version;
  engine::Ref<engine::UiText> _userID;
  std::function<void()> OnCloseMusicSetting;

  void Awake() override;
};

/// The menu behind the settings button; its script opens the panels it lists.
class UISettingView : public MonoBase {
 public:
  engine::Ref<MonoBase> _musicsettingPnl;
  engine::Ref<engine::Button> _settingBtn;
  engine::Ref<engine::Button> _CloseBtn;
  engine::Ref<engine::Button> _spinBtn;
  engine::Ref<engine::Button> _rankBtn;
  engine::Ref<engine::Button> _communityBtn;

  void Awake() override;
};

}  // namespace Pelorin::Match3::Views
