// The search screen of a friend battle. Unlike the normal search its whole flow is
// compiled: it signs up, listens to the battle session, falls back to the robot when
// the server asks for it, cancels on request, takes the found battle's start record
// and changes to the battle scene. Only opening the battle link belongs to its script
// (`Game/Search/UISearchFriendPresenter`), which owns the link for every search.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/config_state_manager.h"
#include "core/date_time.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "net/i_post_task.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Tools {
class LurvikTools;
}  // namespace Pelorin::Tools

namespace Pelorin::Match3::Services {
class HttpService;
class NetService;
}  // namespace Pelorin::Match3::Services

namespace Pelorin::Match3::Datas {
class SBattleSignupParam;
class SBattleSignupResult;
class SLocalInitInfoResult;
class WInitBattleInfoResult;
}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Views {

class UIRollPollingPlayerView;

class UISearchFriendPresenter : public MonoBase {
 public:
  // Out of line: the services are only declared here.
  UISearchFriendPresenter();
  ~UISearchFriendPresenter() override;

  // The screen's parts; any the layout leaves empty are found by their usual names.
  ZIN_SERIALIZED engine::Ref<engine::Button> _cancelBtn;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _maskImg;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _tipText;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _userIconImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _userFlagImg;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _userScoreText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _userNameText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _otherNameText;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _otherFlagImg;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _otherScoreText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _estimatedWaitText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _elapsedTimeText;
  ZIN_SERIALIZED engine::Ref<UIRollPollingPlayerView> _rollPollingPlayerView;

  /// A battle's start record has been taken; later ones are ignored.
  bool _isInitInfoReceived = false;
  engine::Ref<engine::Tween> _timePassedTweener;
  engine::Ref<engine::Tween> _localAICountdownTweener;
  /// A robot battle may still be taken.
  bool _isLocalAvailable = false;
  /// Seconds the elapsed clock shows next.
  std::int32_t _timeStart = 0;
  /// Seconds before the robot fallback, and the wait shown; set here, not by layouts.
  std::int32_t _localAIDelay = 7;
  std::int32_t _estimatedDuration = 15;
  Pelorin::Tools::DateTime _searchStartTime;
  engine::Ref<Services::HttpService> _httpService;
  engine::Ref<Services::NetService> _netService;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::Ref<engine::Tween> _FMtimePassedTweener;
  /// The player's cancel succeeded.
  bool _isCanceled = false;
  Managers::BattleType battleType = Managers::BattleType::FriendBattleMode;

  void Init() override;
  void StartMatching(Managers::BattleType battleType);
  /// The chosen perks, each only when set.
  std::vector<std::int32_t> GetPerks();
  void InitNetServiceCallback();
  void SetWSInitInfo(engine::Ref<Datas::WInitBattleInfoResult> result);
  void SetInitInfo();
  void SetLocalInitInfo(engine::Ref<Datas::SLocalInitInfoResult> result);
  /// Readies the session for the found battle; the screen's script opens the link.
  void StartConnection(const std::string& battleWSUrl);
  void StartLocalAICountdown(engine::Ref<Datas::SBattleSignupParam> record);
  void StopLocalAICountdown();
  void FadeGo2Battle();
  void SetOpIcon(engine::Ref<engine::Sprite> sprite);
  /// The skin of the player's hero card in the init info; 0 without that card.
  std::int32_t GetSkinId();
  void LogBattleStart();
  void Close() override;

  /// A new friend search screen under `parent` (its own canvas without one), hidden
  /// until `StartMatching`. The card selection of a friend battle makes it.
  static engine::Ref<UISearchFriendPresenter> Create(const engine::Ref<engine::Transform>& parent);

 protected:
  void OnDestroy() override;

 private:
  void FindParts();
  void BindRollingEnded();
  void OnCancelClicked();
  void OnSignedUp(const engine::Ref<Datas::SBattleSignupParam>& record,
                  const engine::Ref<Datas::SBattleSignupResult>& result);
  void OnSignupFailed(std::int32_t code);
  void RequestRobot(const engine::Ref<Datas::SBattleSignupParam>& record);
  void ShowFailureTip(const std::string& titleKey, const std::string& contentKey, const std::string& btnKey);
  std::string Localized(const std::string& key);
  bool _cancelHooked = false;
  bool _iconHooked = false;
  /// The battle link's address that the sign-up named, for a server with no fixed one.
  std::string _signupUrl;
  engine::Ref<Datas::SBattleSignupParam> _signupParam;
  engine::Ref<engine::Tween> _endRollTweener;
};

}  // namespace Pelorin::Match3::Views
