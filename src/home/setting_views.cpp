#include "home/setting_views.h"

#include "home/home_parts.h"

namespace Pelorin::Match3::Views {

void UISettingMusicView::Awake() {
  _closeBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/MusicCloseButton");
  _musicToggle = HomeParts::Find<engine::Toggle>(*this, "Window/Body/Music/MusicSwitch");
  _musicOpenImage = HomeParts::Object(*this, "Window/Body/Music/MusicSwitch/On");
  _musicCloseImage = HomeParts::Object(*this, "Window/Body/Music/MusicSwitch/Off");
  _soundToggle = HomeParts::Find<engine::Toggle>(*this, "Window/Body/Sound/SoundSwitch");
  _soundOpenImage = HomeParts::Object(*this, "Window/Body/Sound/SoundSwitch/On");
  _soundCloseImage = HomeParts::Object(*this, "Window/Body/Sound/SoundSwitch/Off");
  _copyButton = HomeParts::Find<engine::Button>(*this, "Window/Body/CopyButton");
  _version = HomeParts::Find<engine::UiText>(*this, "Window/Body/Version");
  _userID = HomeParts::Find<engine::UiText>(*this, "Window/Body/UserId");
}

void UISettingView::Awake() {
  _musicsettingPnl = HomeParts::Find<MonoBase>(*this, "MusicPanel");
  _settingBtn = HomeParts::Find<engine::Button>(*this, "Menu/Window/Body/Rows/SoundButton");
  _spinBtn = HomeParts::Find<engine::Button>(*this, "Menu/Window/Body/Rows/SpinButton");
  _rankBtn = HomeParts::Find<engine::Button>(*this, "Menu/Window/Body/Rows/RankButton");
  _communityBtn = HomeParts::Find<engine::Button>(*this, "Menu/Window/Body/Rows/CommunityButton");
  _CloseBtn = HomeParts::Find<engine::Button>(*this, "Menu/Window/Body/MenuCloseButton");
}

}  // namespace Pelorin::Match3::Views
