/*
 * Looks up by path the parts of the settings menu, the sound panel and the update prompt, and
 * gives the prompt its behaviour. The prompt goes from Init, which finds its parts and wires the
 * button, through Open, which plays its animation, to Close, which destroys it after a delay. A
 * part not looked up here keeps whatever it held before.
 */
#include "home/setting_views.h"

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/platform/app_info.h"
#include "engine/platform/open_url.h"
#include "engine/script/patch.h"
#include "home/home_parts.h"
#include "platform/sdk/sdk_settings.h"

namespace Pelorin::Match3::Views {

namespace {

using Tools::SignalBus;

// The statistics event of a press on update.
constexpr const char* kUpdateEvent = "1008";
// The close animation's length: the prompt goes when it has played.
constexpr float kCloseSeconds = 0.4f;

}  // namespace

void UIVersionView::Awake() {
  _updateBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/UpdateButton");
}

void UIVersionView::Init() {
  PATCHABLE(Init);
  MonoBase::Init();
  Awake();  // made inactive, the prompt has not woken yet
  // Open and Close test _anim, so a prompt without a player still opens and closes, just without
  // animation.
  _anim = Owner().GetComponent<engine::ClipPlayer>();
  if (!_updateBtn) return;
  engine::Weak<UIVersionView> weak(this);
  _updateBtn->onClick.Add([weak] {
    if (auto self = weak.Lock()) self->OnClickUpdate();
  });
}

std::string UIVersionView::StorePage() {
  PATCHABLE_STATIC(UIVersionView, StorePage);
  auto page = ::Pelorin::Tools::SDKSettings::Instance()->StoreUrl;
  // Only the first "{0}" is replaced, and 3 is its length. The pattern "shop/{0}" with the
  // identifier "a.b" gives "shop/a.b"; a pattern without the mark is returned as it stands.
  if (auto at = page.find("{0}"); at != std::string::npos) page.replace(at, 3, engine::AppInfo::Identifier());
  return page;
}

void UIVersionView::OnClickUpdate() {
  PATCHABLE(OnClickUpdate);
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("AL_Normal_Click");
  // Sound and statistics go out before the page opens; each is skipped when nobody listens.
  if (SignalBus::OnLogFront) SignalBus::OnLogFront(kUpdateEvent);
  engine::UrlOpener::Open(StorePage());
}

void UIVersionView::Open() {
  PATCHABLE(Open);
  MonoBase::Open();
  if (_anim) _anim->Play("Default");
}

void UIVersionView::Close() {
  PATCHABLE(Close);
  if (_anim) _anim->Play("Close");
  // The wait is the same with or without a player, and the weak reference covers a prompt
  // destroyed by other means before it ends.
  engine::Weak<UIVersionView> weak(this);
  ::Pelorin::Tools::LurvikTools::Instance()->DOLateExec(kCloseSeconds, [weak] {
    if (auto self = weak.Lock()) self->Owner().DestroyLater();
  });
}

void UISettingMusicView::Awake() {
  _closeBtn = HomeParts::Find<engine::Button>(*this, "Window/Body/MusicCloseButton");
  _musicToggle = HomeParts::Find<engine::Toggle>(*this, "Window/Body/Music/MusicSwitch");
  // The On and Off pictures are children of their switch, so renaming the switch in the layout
  // breaks three lookups.
  _musicOpenImage = HomeParts::Object(*this, "Window/Body/Music/MusicSwitch/On");
  _musicCloseImage = HomeParts::Object(*this, "Window/Body/Music/MusicSwitch/Off");
  _soundToggle = HomeParts::Find<engine::Toggle>(*this, "Window/Body/Sound/SoundSwitch");
  _soundOpenImage = HomeParts::Object(*this, "Window/Body/Sound/SoundSwitch/On");
  _soundCloseImage = HomeParts::Object(*this, "Window/Body/Sound/SoundSwitch/Off");
  _copyButton = HomeParts::Find<engine::Button>(*this, "Window/Body/CopyButton");
  _btnRedCode = HomeParts::Find<engine::Button>(*this, "Window/Body/RedeemButton");
  _version = HomeParts::Find<engine::UiText>(*this, "Window/Body/Version");
  _userID = HomeParts::Find<engine::UiText>(*this, "Window/Body/UserId");
}

void UISettingView::Awake() {
  // The sound panel hangs beside the menu, not under it; _settingBtn is the menu row named
  // SoundButton.
  _musicsettingPnl = HomeParts::Find<MonoBase>(*this, "MusicPanel");
  _settingBtn = HomeParts::Find<engine::Button>(*this, "Menu/Window/Body/Rows/SoundButton");
  _spinBtn = HomeParts::Find<engine::Button>(*this, "Menu/Window/Body/Rows/SpinButton");
  _expressionBtn = HomeParts::Find<engine::Button>(*this, "Menu/Window/Body/Rows/ExpressionButton");
  _rankBtn = HomeParts::Find<engine::Button>(*this, "Menu/Window/Body/Rows/RankButton");
  _communityBtn = HomeParts::Find<engine::Button>(*this, "Menu/Window/Body/Rows/CommunityButton");
  _spinRedPoint = HomeParts::Object(*this, "Menu/Window/Body/Rows/SpinButton/RedPoint");
  _communityRedPoint = HomeParts::Object(*this, "Menu/Window/Body/Rows/CommunityButton/RedPoint");
  _CloseBtn = HomeParts::Find<engine::Button>(*this, "Menu/Window/Body/MenuCloseButton");
}

}  // namespace Pelorin::Match3::Views
