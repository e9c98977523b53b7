// The search screen of the home page: from the player's request for a battle to the
// change to the battle scene. Its script orders the steps (sign-up, link, clocks);
// the compiled side offers them: the sign-up record, the player's panel and clocks,
// the robot fallback and give-up countdowns, the session's answers, the battle
// records of a found opponent or a robot battle, the loading screen, the failure tip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/config_state_manager.h"
#include "core/date_time.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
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
class SLocalInitInfoResult;
class WInitBattleInfoResult;
}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Views {

class UIRollPollingPlayerView;

class UISearchPresenter : public MonoBase {
 public:
  UISearchPresenter();

  // The screen's parts; any the layout leaves empty are found by their usual names.
  ZIN_SERIALIZED engine::Ref<engine::Button> _cancelBtn;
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
  /// The robot fallback may still start.
  bool _isLocalAvailable = false;
  /// The give-up countdown may still fire; whoever starts it decides whether to set it.
  bool _isMatchTimeoutAvailable = false;
  /// A battle was found and the scene change is pending.
  bool _isChangeSceneAvailable = false;
  engine::Ref<engine::Tween> _timePassedTweener;
  engine::Ref<engine::Tween> _localAITweener;
  engine::Ref<engine::Tween> _maxMatchTweener;
  engine::Ref<engine::Tween> _endRollTweener;
  /// Seconds the elapsed clock shows next.
  std::int32_t _timeStart = 0;
  /// Seconds before the robot fallback, before giving up, and the wait shown.
  std::int32_t _localAIDelay = 10;
  std::int32_t _maxMatchDelay = 60;
  std::int32_t _estimatedDuration = 15;
  Pelorin::Tools::DateTime _searchStartTime;
  // The screen's script fills these before the operations that read them run.
  engine::Ref<Services::HttpService> _httpService;
  engine::Ref<Services::NetService> _netService;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  bool _isCanceled = false;
  Managers::BattleType _battleType = Managers::BattleType::None;
  engine::Ref<Datas::SBattleSignupParam> _signupParam;
  engine::Ref<Pelorin::Tools::IPostTask> _signupPost;
  engine::Ref<Pelorin::Tools::IPostTask> _cancelPost;
  engine::Ref<Pelorin::Tools::IPostTask> _localAIPost;
  Pelorin::Tools::DateTime _matchCountDownStartDt;
  Pelorin::Tools::DateTime _matchCountDownEndDt;
  std::string _formatHHmmss = "HH:mm:ss";
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _uiAdTipTxt;

  // ---- The screen script's entry points.
  /// Hands the request to the script's "startMatching".
  void StartMatching(Managers::BattleType battleType);
  void StartConnection(const std::string& battleWSUrl);
  void SetOpIcon(engine::Ref<engine::Sprite> sprite);
  void FadeGo2Battle();
  void Init() override;
  void Close() override;
  /// Hides the screen (the view base's close); the script's "Close" ends with it.
  void CloseView();
  /// Hands the opponent label to the roll, sends its end to `HandleRollingEnded` and
  /// starts it.
  void StartRoll();
  /// Whether the cancel button takes a press.
  void SetCancelInteractable(bool interactable);
  /// Shows the chosen loading screen over the change and opens the battle scene on
  /// the seed the battle records installed.
  void GoToBattle();
  /// A new search screen under `parent` (its own canvas without one), hidden until
  /// `StartMatching`. The home page's play button makes it.
  static engine::Ref<UISearchPresenter> Create(const engine::Ref<engine::Transform>& parent);
  void LogBattleStart();
  void HandleSearchConnected();

  // ---- Building blocks.
  void CreateSignupParam();
  /// The chosen perks, each only when set.
  std::vector<std::int32_t> GetPerks();
  /// The player's panel, the estimated wait and the elapsed clock (00:00 at once).
  void SetUIView();
  void InitNetServiceCallbacks();
  void ClearNetServiceCallbacks();
  void HandleSearchMatchAI();
  void HandleSearchOpCancelMatch();
  void HandleSearchInitInfoReceived(engine::Ref<Datas::WInitBattleInfoResult> result);
  void HandleSearchError(std::int32_t code);
  void SetWSInitInfo(engine::Ref<Datas::WInitBattleInfoResult> result);
  void StartLocalAIBattle(engine::Ref<Datas::SLocalInitInfoResult> result);
  /// A battle was found: countdowns stop, the loading screen is chosen, the roll ends.
  void SetInitInfo();
  void HandleRollingEnded();
  void StartLocalAICountdown();
  void OnEndLocalAICountdown();
  void StopLocalAICountdown();
  void StartMatchCountdown();
  void OnMatchCountdown();
  void StopMatchCountdown();
  void HandleSearchHttpError(std::int32_t errorCode);
  /// The failure path: everything stops and the tip's button leads home.
  void TipClose(const std::string& titleKey, const std::string& contentKey, const std::string& btnKey);
  void CloseCountdown();

  /// The loading screen's number for a player's best cups, a drawn value in
  /// [1, 13) or [1, 20) and the stored loading state.
  static std::int32_t LoadingIndex(std::int32_t maxCup, std::int32_t drawn, std::int32_t loadingState);

 private:
  void FindParts();
  void OnCancelClicked();
  bool _cancelHooked = false;
  void ChooseLoadingScreen();
  void CountDefaultPerks();
  void ShowFailureTip(const std::string& titleKey, const std::string& contentKey, const std::string& btnKey);
  /// Calls the screen script's function; nothing when the screen has no script.
  template <class... A>
  void CallScript(const char* function, const A&... args);
  std::string Localized(const std::string& key);
};

}  // namespace Pelorin::Match3::Views
